#include "cartoview/layers/shape/shape_entities.h"

#include "cartoview/layers/ogr_geometry.h"

#include <numeric>

namespace cartoview {
namespace {

std::optional<Coordinate> IfWithin(const Extent& range, const Coordinate& position)
{
    return range.Contains(position.x, position.y) ? std::optional(position) : std::nullopt;
}

/// Halfway to the edge at which more corners are covered.
double Pulled(double position, int cornersAtLow, double low, int cornersAtHigh, double high)
{
    if (cornersAtLow == cornersAtHigh) {
        return position;
    }
    return std::midpoint(position, cornersAtLow > cornersAtHigh ? low : high);
}

} // namespace

std::optional<Coordinate> CMap_ShapePoint::GetTextPos(const Extent& range) const
{
    return IfWithin(range, {position.x, position.y});
}

std::optional<Coordinate> CMap_ShapeLine::GetTextPos(const Extent& range) const
{
    if (vertices.empty()) {
        return std::nullopt;
    }
    const ShapeVertex first = vertices.front();
    const ShapeVertex second = vertices.size() > 1 ? vertices[1] : first;
    return IfWithin(range,
                    {std::midpoint<double>(first.x, second.x), std::midpoint<double>(first.y, second.y)});
}

std::optional<Coordinate> CMap_ShapePlane::GetTextPos(const Extent& range, bool refine) const
{
    Extent shown;
    for (const ShapeVertex& vertex : vertices) {
        if (range.Contains(vertex.x, vertex.y)) {
            shown.Add(vertex.x, vertex.y);
        }
    }
    if (vertices.size() < 3 || shown.IsEmpty()) {
        return std::nullopt;
    }
    const Coordinate centre = CentreOf(shown);
    if (!refine) {
        return centre;
    }

    const OGRLinearRing ring = MakeRing(vertices);
    const auto covered = [&](double north, double east) { return RingContains(ring, north, east) ? 1 : 0; };
    const int southWest = covered(range.minNorth, range.minEast);
    const int southEast = covered(range.minNorth, range.maxEast);
    const int northWest = covered(range.maxNorth, range.minEast);
    const int northEast = covered(range.maxNorth, range.maxEast);
    return Coordinate{
        Pulled(centre.x, southWest + southEast, range.minNorth, northWest + northEast, range.maxNorth),
        Pulled(centre.y, southWest + northWest, range.minEast, southEast + northEast, range.maxEast)};
}

bool CMap_ShapePlane::PointInPlane(double x, double y) const
{
    return RingContains(MakeRing(vertices), x, y);
}

void CMap_ShapeText::Draw(MapPainter& painter) const
{
    constexpr QPoint lift(0, -5);
    painter.DrawText(painter.ToPixel(position) + lift, text, Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace cartoview
