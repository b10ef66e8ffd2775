#include "cartoview/layers/ogr_geometry.h"

#include "cartoview/coordinates.h"

#include <array>
#include <memory>

namespace cartoview {
namespace {

std::unique_ptr<OGRGeometry> Intersection(const OGRGeometry& first, const OGRGeometry& second)
{
    const QuietGdal quiet;
    return std::unique_ptr<OGRGeometry>(first.Intersection(&second));
}

} // namespace

OGRPolygon MakeBox(const Extent& extent)
{
    OGRLinearRing ring = MakeRing(std::array<Coordinate, 4>{{{extent.minNorth, extent.minEast},
                                                             {extent.maxNorth, extent.minEast},
                                                             {extent.maxNorth, extent.maxEast},
                                                             {extent.minNorth, extent.maxEast}}});
    OGRPolygon box;
    box.addRing(&ring);
    return box;
}

Extent ExtentOf(const OGRGeometry& geometry)
{
    if (geometry.IsEmpty() != 0) {
        return {};
    }
    OGREnvelope envelope;
    geometry.getEnvelope(&envelope);
    return {envelope.MinY, envelope.MinX, envelope.MaxY, envelope.MaxX};
}

bool RingContains(const OGRLinearRing& ring, double north, double east)
{
    const OGRPoint point(east, north);
    return ring.isPointInRing(&point) != 0 || ring.isPointOnRingBoundary(&point) != 0;
}

bool RunsThrough(const OGRGeometry& line, const OGRGeometry& area)
{
    bool found = false;
    if (const auto shared = Intersection(line, area)) {
        ForEachPart(*shared, [&](const OGRGeometry& part) { found = found || part.getDimension() == 1; });
    }
    return found;
}

std::optional<double> SharedArea(const OGRGeometry& first, const OGRGeometry& second)
{
    const auto shared = Intersection(first, second);
    if (!shared) {
        return std::nullopt;
    }
    double area = 0;
    ForEachPart(*shared, [&](const OGRGeometry& part) {
        if (part.getDimension() == 2) {
            area += part.toSurface()->get_Area();
        }
    });
    return area;
}

} // namespace cartoview
