#include "platform/format.h"
#include "platform/output_file.h"
#include "terrabook/export/exports.h"
#include "terrabook/export/plain_name.h"
#include "terrabook/project/calc_tool.h"

#include <algorithm>

namespace terrabook {
namespace {

using platform::Format;

constexpr auto convertingText = "正在进行数据转换....";
constexpr auto writingPointsText = "正在写入点信息....";

QString PlaceFields(const Position& position, std::int32_t time)
{
    return Format("B:{:.7f},L:{:.7f},H:{:.1f},Time:{}", position.latitude, position.longitude,
                  position.height, CCalcTool::FormatTime(time));
}

template <typename Observation>
QString QualityFields(const Observation& observation)
{
    return Format(",Pdop:{:.1f},Acc:{:.3f},Sats:{}", observation.pdop, observation.accuracy,
                  observation.satellites);
}

/// "Observer" is how long the entity was observed.
QString EntityFields(const char* kind, const Entity& entity)
{
    return Format("#{}:Name:{},{},Observer:{}", kind, PlainName(entity.name),
                  PlaceFields(entity, entity.time), CCalcTool::FormatDuration(entity.duration));
}

void WriteFigure(platform::OutputFile& file, const char* kind, const Figure& figure)
{
    file.WriteLine(EntityFields(kind, figure));
    for (const PointDetail& vertex : figure.vertices) {
        file.WriteLine(Format("      {}{}", PlaceFields(vertex, vertex.time), QualityFields(vertex)));
    }
}

} // namespace

bool ExportText(const CEntityData& data, std::int32_t creationTime, const QString& path, StatusSink& status)
{
    platform::OutputFile file(path);
    if (file.Failed()) {
        return false;
    }
    status.BeginStep(convertingText, 10);
    file.WriteLine(Format("Creat Time:{}", CCalcTool::FormatTime(creationTime)));

    if (!data.points.empty()) {
        status.BeginStep(writingPointsText, 30);
    }
    for (const CPointInfo& point : data.points) {
        file.WriteLine(EntityFields("Point", point) + QualityFields(point));
    }
    if (!data.lines.empty()) {
        status.BeginStep("正在写入线信息....", 50);
    }
    for (const CLineInfo& line : data.lines) {
        WriteFigure(file, "Line", line);
    }
    if (!data.surfaces.empty()) {
        status.BeginStep("正在写入面信息....", 70);
    }
    for (const CSurfaceInfo& surface : data.surfaces) {
        WriteFigure(file, "Area", surface);
    }
    return file.Commit();
}

bool ExportTorvDat(const CEntityData& data, const QString& path, StatusSink& status)
{
    platform::OutputFile file(path);
    if (file.Failed() || !std::ranges::all_of(data.points, &Position::HasPlane)) {
        return false;
    }
    status.BeginStep(convertingText, 10);
    if (!data.points.empty()) {
        status.BeginStep(writingPointsText, 30);
    }
    for (const CPointInfo& point : data.points) {
        const QString name = PlainName(point.name).replace(u',', u' ');
        file.WriteLine(
            Format("{0},{0},{1:.3f},{2:.3f},{3:.3f}", name, point.plane.y, point.plane.x, point.plane.h));
    }
    return file.Commit();
}

} // namespace terrabook
