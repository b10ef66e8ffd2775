#include "terrabook/project/project_reader.h"

#include "platform/binary.h"
#include "terrabook/project/project_format.h"
#include "terrabook/project/project_scan.h"

#include <unordered_map>

namespace terrabook {
namespace {

using platform::BinaryReader;

PointDetail ReadVertex(BinaryReader record)
{
    PointDetail vertex;
    vertex.latitude = record.Get<std::int32_t>(tgs::vertex::latitude) * tgs::vertex::degreesPerUnit;
    vertex.longitude = record.Get<std::int32_t>(tgs::vertex::longitude) * tgs::vertex::degreesPerUnit;
    vertex.height = record.Get<float>(tgs::vertex::height);
    vertex.ownerId = record.Get<std::uint16_t>(tgs::vertex::ownerId);
    vertex.accuracy = record.Get<float>(tgs::vertex::accuracy);
    vertex.pdop = record.Get<float>(tgs::vertex::pdop);
    vertex.auxiliary = record.Get<std::uint16_t>(tgs::vertex::auxiliary);
    vertex.satellites = record.Get<std::uint16_t>(tgs::vertex::satellites);
    vertex.time = record.Get<std::int32_t>(tgs::vertex::time);
    return vertex;
}

int DirectionOf(std::uint8_t stored)
{
    switch (stored) {
    case tgs::figure::forward:
        return 1;
    case tgs::figure::backward:
        return -1;
    default:
        return 0;
    }
}

class EntityReader {
public:
    EntityReader(const ProjectScan& scan, QString path) : scan_(scan), path_(std::move(path))
    {
        for (const QByteArrayView block : scan.DetailBlocks()) {
            for (qsizetype slot = 0; slot < tgs::vertex::perBlock; ++slot) {
                const qsizetype start = tgs::block::payload + slot * tgs::vertex::size;
                const PointDetail vertex = ReadVertex(BinaryReader(block.sliced(start)));
                if (vertex.IsFix()) {
                    verticesByOwner_[vertex.ownerId].push_back(vertex);
                }
            }
        }
    }

    template <typename Info>
    [[nodiscard]] std::vector<Info> ReadAll(EntityKind kind) const
    {
        std::vector<Info> all;
        for (const StoredEntity& stored : scan_.Entities()) {
            if (stored.kind != kind) {
                continue;
            }
            Info info;
            ReadSharedFields(stored, info);
            if (info.IsFix()) {
                ReadOwnFields(stored, info);
                all.push_back(std::move(info));
            }
        }
        return all;
    }

private:
    void ReadSharedFields(const StoredEntity& stored, Entity& entity) const
    {
        BinaryReader record(stored.record);
        entity.name = scan_.NameOf(stored);
        entity.latitude = record.Get<double>(tgs::entity::latitude);
        entity.longitude = record.Get<double>(tgs::entity::longitude);
        entity.height = record.Get<float>(tgs::entity::height);
        entity.time = record.Get<std::int32_t>(tgs::entity::time);
        entity.duration = record.Get<std::int32_t>(tgs::entity::duration);
        entity.source = {path_, stored.indexPosition, stored.Fingerprint()};
    }

    static void ReadOwnFields(const StoredEntity& stored, CPointInfo& point)
    {
        BinaryReader record(stored.record);
        point.accuracy = record.Get<float>(tgs::point::accuracy);
        point.pdop = record.Get<float>(tgs::point::pdop);
        point.satellites = record.Get<std::int32_t>(tgs::point::satellites);
        point.direction = record.Get<float>(tgs::point::direction);
        point.horizontalDistance = record.Get<float>(tgs::point::horizontalDistance);
        point.verticalDistance = record.Get<float>(tgs::point::verticalDistance);
    }

    void ReadOwnFields(const StoredEntity& stored, Figure& figure) const
    {
        BinaryReader record(stored.record);
        figure.id = stored.id;
        figure.direction = DirectionOf(record.Get<std::uint8_t>(tgs::figure::direction));
        figure.horizontalDistance = record.Get<float>(tgs::figure::horizontalDistance);
        figure.verticalDistance = record.Get<float>(tgs::figure::verticalDistance);
        if (const auto found = verticesByOwner_.find(figure.id); found != verticesByOwner_.end()) {
            figure.vertices = found->second;
        }
    }

    const ProjectScan& scan_;
    QString path_;
    std::unordered_map<int, std::vector<PointDetail>> verticesByOwner_;
};

} // namespace

std::optional<ProjectContent> ParseProjectData(QByteArrayView bytes, const QString& path, StatusSink& status)
{
    status.SetProgress(40);
    const std::optional<ProjectScan> scan = ProjectScan::Of(bytes);
    if (!scan) {
        return std::nullopt;
    }
    status.SetProgress(50);
    const EntityReader reader(*scan, path);
    ProjectContent content;
    content.creationTime = scan->CreationTime();
    status.SetProgress(60);
    content.entities.points = reader.ReadAll<CPointInfo>(EntityKind::Point);
    status.SetProgress(70);
    content.entities.lines = reader.ReadAll<CLineInfo>(EntityKind::Line);
    status.SetProgress(80);
    content.entities.surfaces = reader.ReadAll<CSurfaceInfo>(EntityKind::Surface);
    status.SetProgress(90);
    return content;
}

} // namespace terrabook
