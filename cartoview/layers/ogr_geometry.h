#pragma once

#include "cartoview/core/extent.h"

#include <cpl_error.h>
#include <ogr_geometry.h>
#include <optional>
#include <ranges>

/// Hit tests through OGR. Its geometries have X east and Y north; all else here has x north and y east.
namespace cartoview {

/// While it lives, GDAL prints no errors on this thread.
class QuietGdal {
private:
    CPLErrorHandlerPusher handler_{CPLQuietErrorHandler};
};

/// `vertices` is any range of records with `x` and `y`.
template <typename Curve = OGRLineString, typename Vertices>
[[nodiscard]] Curve MakeCurve(const Vertices& vertices)
{
    Curve curve;
    // At its full size at once: OGR grows a curve one point at a time, each time by a copy.
    curve.setNumPoints(static_cast<int>(std::ranges::ssize(vertices)), FALSE);
    int index = 0;
    for (const auto& vertex : vertices) {
        curve.setPoint(index++, vertex.y, vertex.x);
    }
    return curve;
}

/// Closed, whether or not the last vertex repeats the first.
template <typename Vertices>
[[nodiscard]] OGRLinearRing MakeRing(const Vertices& vertices)
{
    auto ring = MakeCurve<OGRLinearRing>(vertices);
    ring.closeRings();
    return ring;
}

[[nodiscard]] OGRPolygon MakeBox(const Extent& extent);

/// Empty for an empty geometry.
[[nodiscard]] Extent ExtentOf(const OGRGeometry& geometry);

/// The boundary counts as inside.
[[nodiscard]] bool RingContains(const OGRLinearRing& ring, double north, double east);

/// Some stretch of the line lies in the area; a touch in single points is not enough.
[[nodiscard]] bool RunsThrough(const OGRGeometry& line, const OGRGeometry& area);

/// The area that two shapes share; empty when OGR cannot tell, as for a ring that crosses itself.
[[nodiscard]] std::optional<double> SharedArea(const OGRGeometry& first, const OGRGeometry& second);

/// Calls `visit` with the geometry itself or, for a collection, with each member at any depth.
/// Empty ones are left out.
template <typename Visitor>
void ForEachPart(const OGRGeometry& geometry, const Visitor& visit)
{
    if (OGR_GT_IsSubClassOf(wkbFlatten(geometry.getGeometryType()), wkbGeometryCollection) != 0) {
        for (const OGRGeometry* member : *geometry.toGeometryCollection()) {
            ForEachPart(*member, visit);
        }
    } else if (geometry.IsEmpty() == 0) {
        visit(geometry);
    }
}

/// The same for the outer ring of each polygon.
template <typename Visitor>
void ForEachOuterRing(const OGRGeometry& geometry, const Visitor& visit)
{
    ForEachPart(geometry, [&](const OGRGeometry& part) {
        if (wkbFlatten(part.getGeometryType()) == wkbPolygon) {
            visit(*part.toPolygon()->getExteriorRing());
        }
    });
}

} // namespace cartoview
