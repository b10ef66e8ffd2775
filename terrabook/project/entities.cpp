#include "terrabook/project/entities.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ogr_geometry.h>

namespace terrabook {
namespace {

constexpr double metresPerFoot = 0.3048;
constexpr double squareMetresPerHectare = 10000;
constexpr double muPerHectare = 15;

void AddVertices(const Figure& figure, OGRSimpleCurve& curve)
{
    for (const PointDetail& vertex : figure.vertices) {
        if (vertex.HasPlane()) {
            curve.addPoint(vertex.plane.x, vertex.plane.y);
        }
    }
}

OGRLinearRing ClosedRing(const Figure& figure)
{
    OGRLinearRing ring;
    AddVertices(figure, ring);
    ring.closeRings();
    return ring;
}

template <typename Item>
void MoveBehind(std::vector<Item>& items, std::vector<Item>& more)
{
    items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

bool Position::IsFix() const
{
    return latitude > 0 && latitude <= 90 && std::abs(longitude) <= 360 && std::isfinite(height);
}

bool IsLeftOut(const Position& point)
{
    return point.IsFix() && !point.HasPlane();
}

bool IsLeftOut(const Figure& figure)
{
    return std::ranges::any_of(figure.vertices, [](const Position& vertex) { return IsLeftOut(vertex); });
}

bool IsLeftOut(const CTrackInfo& track)
{
    return std::ranges::any_of(track.points, [](const Position& point) { return IsLeftOut(point); });
}

int CountLeftOut(const CEntityData& data)
{
    return CountLeftOut(data.points) + CountLeftOut(data.lines) + CountLeftOut(data.surfaces) +
           CountLeftOut(data.tracks);
}

CEntityData WithoutLeftOut(const CEntityData& data)
{
    const auto placed = [](const auto& entities) {
        std::remove_cvref_t<decltype(entities)> kept;
        std::ranges::copy_if(entities, std::back_inserter(kept),
                             [](const auto& entity) { return !IsLeftOut(entity); });
        return kept;
    };
    return {.points = placed(data.points),
            .lines = placed(data.lines),
            .surfaces = placed(data.surfaces),
            .tracks = placed(data.tracks)};
}

double CLineInfo::GetLength(LengthUnit unit) const
{
    OGRLineString line;
    AddVertices(*this, line);
    return unit == LengthUnit::Feet ? line.get_Length() / metresPerFoot : line.get_Length();
}

double CSurfaceInfo::GetPerimeter() const
{
    return ClosedRing(*this).get_Length();
}

double CSurfaceInfo::GetArea(AreaUnit unit) const
{
    const double squareMetres = vertices.size() < 3 ? 0 : ClosedRing(*this).get_Area();
    switch (unit) {
    case AreaUnit::Hectares:
        return squareMetres / squareMetresPerHectare;
    case AreaUnit::Mu:
        return squareMetres * muPerHectare / squareMetresPerHectare;
    default:
        return squareMetres;
    }
}

void CEntityData::Append(CEntityData more)
{
    MoveBehind(points, more.points);
    MoveBehind(lines, more.lines);
    MoveBehind(surfaces, more.surfaces);
    MoveBehind(tracks, more.tracks);
}

} // namespace terrabook
