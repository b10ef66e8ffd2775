#include "cartoview/layers/shape/feature_cache.h"

#include "platform/binary.h"
#include "platform/files.h"
#include "platform/output_file.h"

#include <QFile>
#include <QFileInfo>

#include <unordered_map>

namespace cartoview {
namespace {

constexpr qsizetype fidOffset = 0;
constexpr qsizetype leastOffset = 4;
constexpr qsizetype mostOffset = 12;
constexpr qsizetype sizeKeyOffset = 20;
constexpr qsizetype recordSize = 28;

ShapeVertex GetVertex(platform::BinaryReader& reader, qsizetype offset)
{
    return {reader.Get<float>(offset), reader.Get<float>(offset + 4)};
}

void PutVertex(platform::BinaryWriter& writer, qsizetype offset, ShapeVertex vertex)
{
    writer.Put<float>(offset, vertex.x);
    writer.Put<float>(offset + 4, vertex.y);
}

std::optional<std::vector<std::uint32_t>> MatchRecords(const QByteArray& cache,
                                                       std::span<const FeatureRecord> records)
{
    std::unordered_multimap<std::int32_t, std::uint32_t> unmatched(records.size());
    for (std::uint32_t index = 0; index < records.size(); ++index) {
        unmatched.emplace(records[index].fid, index);
    }

    platform::BinaryReader reader(cache);
    std::vector<std::uint32_t> order;
    for (qsizetype offset = 0; !unmatched.empty(); offset += recordSize) {
        const auto match = unmatched.find(reader.Get<std::int32_t>(offset + fidOffset));
        if (match == unmatched.end()) {
            return std::nullopt;
        }
        const FeatureRecord& record = records[match->second];
        if (GetVertex(reader, offset + leastOffset) != record.least ||
            GetVertex(reader, offset + mostOffset) != record.most || !reader.Ok()) {
            return std::nullopt;
        }
        order.push_back(match->second);
        unmatched.erase(match);
    }
    return order;
}

} // namespace

QString FeatureCachePath(const QString& layerPath)
{
    return layerPath + "inf";
}

std::optional<std::vector<std::uint32_t>> ReadCachedOrder(const QString& cachePath,
                                                          std::span<const FeatureRecord> records)
{
    std::optional<std::vector<std::uint32_t>> order;
    if (QFileInfo(cachePath).size() == std::ssize(records) * recordSize) {
        order = MatchRecords(platform::ReadFile(cachePath).value_or(QByteArray()), records);
    }
    if (!order) {
        QFile::remove(cachePath);
    }
    return order;
}

bool WriteFeatureCache(const QString& cachePath, std::span<const FeatureRecord> records)
{
    platform::BinaryWriter writer(std::ssize(records) * recordSize);
    qsizetype offset = 0;
    for (const FeatureRecord& record : records) {
        writer.Put<std::int32_t>(offset + fidOffset, record.fid);
        PutVertex(writer, offset + leastOffset, record.least);
        PutVertex(writer, offset + mostOffset, record.most);
        writer.Put<float>(offset + sizeKeyOffset, record.sizeKey);
        offset += recordSize;
    }
    return platform::WriteFile(cachePath, writer.Bytes());
}

} // namespace cartoview
