#include "terrabook/project/entity_search.h"

#include "platform/format.h"
#include "terrabook/project/calc_tool.h"

#include <algorithm>

namespace terrabook {
namespace {

using platform::Format;

bool Admits(SearchFilter filter, SearchFilter kind)
{
    return filter == SearchFilter::All || filter == kind;
}

SearchHit HitOn(const Entity& entity, const QString& nameLabel, const QStringList& measures)
{
    const QStringList heading = {
        nameLabel + entity.name.trimmed(),
        "时间:" + CCalcTool::FormatTime(entity.time),
        "时长:" + CCalcTool::FormatDuration(entity.duration),
    };
    const QStringList position = {
        "纬度:" + CCalcTool::FormatAngle(entity.latitude, AngleFormat::Symbols),
        "经度:" + CCalcTool::FormatAngle(entity.longitude, AngleFormat::Symbols),
        Format("高程:{:.3f}", entity.height),
        Format("卫星:{}", entity.satellites),
        Format("PDOP:{:.3f}", entity.pdop),
        Format("精度:{:.3f}", entity.accuracy),
    };
    return {.lines = heading + measures + position,
            .source = entity.source,
            .values = {.name = entity.name,
                       .horizontalDistance = entity.horizontalDistance,
                       .verticalDistance = entity.verticalDistance}};
}

SearchHit HitOnFigure(const Figure& figure, const QString& nameLabel, QStringList measures)
{
    measures.prepend(Format("点数:{}", figure.vertices.size()));
    SearchHit hit = HitOn(figure, nameLabel, measures);
    hit.values.direction = static_cast<float>(figure.direction);
    hit.wholeDirection = true;
    return hit;
}

SearchHit Describe(const CPointInfo& point, const ConfigSettings& /*units*/)
{
    SearchHit hit = HitOn(point, "点名:", {});
    hit.values.direction = point.direction;
    return hit;
}

SearchHit Describe(const CLineInfo& line, const ConfigSettings& units)
{
    return HitOnFigure(
        line, "线名:", {Format("线长:{:.3f}{}", line.GetLength(units.nLength), UnitName(units.nLength))});
}

SearchHit Describe(const CSurfaceInfo& surface, const ConfigSettings& units)
{
    return HitOnFigure(surface, "面名:",
                       {Format("周长:{:.3f}", surface.GetPerimeter()),
                        Format("面积:{:.4f}{}", surface.GetArea(units.nArea), UnitName(units.nArea))});
}

SearchHit Describe(const CTrackInfo& track, const ConfigSettings& /*units*/)
{
    const auto duration = static_cast<int>(std::int64_t{track.endTime} - track.startTime);
    return {.lines = {
                "航迹名称:" + track.name.trimmed(),
                "起始:" + CCalcTool::FormatTime(track.startTime),
                "结束:" + CCalcTool::FormatTime(track.endTime),
                "持续时间:" + CCalcTool::FormatDuration(duration),
                Format("航迹点个数:{}", track.points.size()),
                Format("长度:{:.3f}米", track.length),
                Format("面积:{:.4f}平方米", track.area),
            }};
}

} // namespace

std::optional<SearchHit> FindEntity(const CEntityData& data, const QString& name, SearchFilter filter,
                                    const ConfigSettings& units)
{
    const auto isNamed = [wanted = name.trimmed()](const auto& entity) {
        return entity.name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    };
    std::optional<SearchHit> hit;
    const auto search = [&](SearchFilter kind, const auto& entities) {
        if (hit || !Admits(filter, kind)) {
            return;
        }
        if (const auto found = std::ranges::find_if(entities, isNamed); found != entities.end()) {
            hit = Describe(*found, units);
        }
    };
    search(SearchFilter::Points, data.points);
    search(SearchFilter::Lines, data.lines);
    search(SearchFilter::Surfaces, data.surfaces);
    search(SearchFilter::Tracks, data.tracks);
    return hit;
}

void ShowOnly(SearchFilter filter, ConfigSettings& settings)
{
    settings.bShowPoint = Admits(filter, SearchFilter::Points);
    settings.bShowLine = Admits(filter, SearchFilter::Lines);
    settings.bShowSurface = Admits(filter, SearchFilter::Surfaces);
    settings.bShowTrack = Admits(filter, SearchFilter::Tracks);
}

} // namespace terrabook
