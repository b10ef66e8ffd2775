#include "terrabook/project/entities.h"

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
