#include "terrabook/ui/map/entity_hit.h"

#include "terrabook/project/calc_tool.h"
#include "terrabook/ui/map/entity_painter.h"

namespace terrabook {
namespace {

struct Probe {
    QPoint click;
    const cartoview::CMapConvert& view;

    [[nodiscard]] bool Touches(const Position& position) const
    {
        constexpr int reach = 5;
        const QPoint pixel = PixelOf(position, view);
        return position.HasPlane() &&
               CCalcTool::GetDistance(pixel.x(), pixel.y(), click.x(), click.y()) < reach;
    }
};

std::optional<EntityHit> HitPoints(const Probe& probe, const std::vector<CPointInfo>& points)
{
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Position& point = points[index];
        if (probe.Touches(point) && probe.view.PtInClientRect(PixelOf(point, probe.view))) {
            return EntityHit{EntityKind::Point, index, 0, point};
        }
    }
    return std::nullopt;
}

template <typename LineOrSurface>
std::optional<EntityHit> HitFigures(const Probe& probe, const std::vector<LineOrSurface>& figures,
                                    EntityKind kind, std::size_t fewestVertices)
{
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const std::vector<PointDetail>& vertices = figures[index].vertices;
        if (vertices.size() < fewestVertices || IsLeftOut(figures[index])) {
            continue;
        }
        for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
            if (const Position& position = vertices[vertex]; probe.Touches(position)) {
                return EntityHit{kind, index, vertex, position};
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<EntityHit> HitTest(QPoint click, const CEntityData& data, const cartoview::CMapConvert& view,
                                 const ConfigSettings& settings)
{
    const Probe probe{click, view};
    std::optional<EntityHit> hit;
    if (settings.bShowPoint) {
        hit = HitPoints(probe, data.points);
    }
    if (!hit && settings.bShowLine) {
        hit = HitFigures(probe, data.lines, EntityKind::Line, fewestLineVertices);
    }
    if (!hit && settings.bShowSurface) {
        hit = HitFigures(probe, data.surfaces, EntityKind::Surface, fewestSurfaceVertices);
    }
    return hit;
}

PropertyRecord PropertiesOf(const EntityHit& hit, const CEntityData& data, const ConfigSettings& units)
{
    switch (hit.kind) {
    case EntityKind::Line:
        return PropertiesOf(data.lines.at(hit.entity), hit.vertex, units);
    case EntityKind::Surface:
        return PropertiesOf(data.surfaces.at(hit.entity), hit.vertex, units);
    case EntityKind::Point:
        break;
    }
    return PropertiesOf(data.points.at(hit.entity), units);
}

} // namespace terrabook
