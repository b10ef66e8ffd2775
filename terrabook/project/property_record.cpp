#include "terrabook/project/property_record.h"

#include "platform/format.h"
#include "terrabook/project/calc_tool.h"

namespace terrabook {
namespace {

using platform::Format;

QString ThreeDecimals(double value)
{
    return Format("{:.3f}", value);
}

PropertyGroup Basics(const Entity& entity, const QString& geometry, const std::vector<PropertyRow>& measures)
{
    std::vector<PropertyRow> rows = {{"名称", entity.name.trimmed()}, {"属性"}, {"几何", geometry}};
    rows.insert(rows.end(), measures.begin(), measures.end());
    rows.push_back({"备注"});
    return {"基本信息", "关于所选择的点的基本属性信息", rows};
}

PropertyGroup Observation(const Entity& entity)
{
    return {.title = "观测信息",
            .rows = {{"日期/时间", CCalcTool::FormatTime(entity.time)},
                     {"持续时间", CCalcTool::FormatDuration(entity.duration)}}};
}

template <typename PointOrVertex>
PropertyGroup Place(const PointOrVertex& fix, AngleFormat format)
{
    return {.title = "当前位置",
            .rows = {{"纬度", CCalcTool::FormatAngle(fix.latitude, format)},
                     {"经度", CCalcTool::FormatAngle(fix.longitude, format)},
                     {"高度", ThreeDecimals(fix.height) + " m"},
                     {"卫星数", QString::number(fix.satellites)},
                     {"PDOP", ThreeDecimals(fix.pdop)},
                     {"精度估计", ThreeDecimals(fix.accuracy)}}};
}

PropertyGroup Offsets(const Entity& entity, const QString& direction)
{
    return {.title = "偏移量",
            .rows = {{"方向", direction},
                     {"水平距离(米)", ThreeDecimals(entity.horizontalDistance)},
                     {"垂直距离(米)", ThreeDecimals(entity.verticalDistance)}}};
}

PropertyRecord FigureProperties(const Figure& figure, std::size_t vertex, AngleFormat format,
                                const QString& geometry, std::vector<PropertyRow> measures)
{
    measures.insert(measures.begin(), {"点数", QString::number(figure.vertices.size())});
    return {Basics(figure, geometry, measures), Observation(figure),
            Place(figure.vertices.at(vertex), format), Offsets(figure, QString::number(figure.direction))};
}

} // namespace

PropertyRecord ProjectProperties(const QString& name, std::int32_t creationTime, const CEntityData& data)
{
    return {{"工程属性",
             "关于该工程的一些简要信息",
             {{"工程名称", name},
              {"创建时间", CCalcTool::FormatTime(creationTime)},
              {"备注"},
              {"测点", QString::number(data.points.size())},
              {"测线", QString::number(data.lines.size())},
              {"测面", QString::number(data.surfaces.size())}}}};
}

PropertyRecord BlankProperties()
{
    PropertyRecord record = ProjectProperties({}, 0, {});
    for (PropertyRow& row : record.front().rows) {
        row.value.clear();
    }
    return record;
}

PropertyRecord PropertiesOf(const CPointInfo& point, const ConfigSettings& units)
{
    return {Basics(point, "点", {}), Observation(point), Place(point, units.nLatOrLon),
            Offsets(point, ThreeDecimals(point.direction))};
}

PropertyRecord PropertiesOf(const CLineInfo& line, std::size_t vertex, const ConfigSettings& units)
{
    const QString length = Format("{:.3f} {}", line.GetLength(units.nLength), UnitName(units.nLength));
    return FigureProperties(line, vertex, units.nLatOrLon, "线", {{"采集长度", length}});
}

PropertyRecord PropertiesOf(const CSurfaceInfo& surface, std::size_t vertex, const ConfigSettings& units)
{
    const QString area = Format("{:.4f} {}", surface.GetArea(units.nArea), UnitName(units.nArea));
    return FigureProperties(surface, vertex, units.nLatOrLon, "面",
                            {{"周长", ThreeDecimals(surface.GetPerimeter())}, {"面积", area}});
}

} // namespace terrabook
