#include "cartoview/core/projection_core.h"

#include <limits>

namespace cartoview {
namespace {

constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();

geodesy::ProjectionKind KindOf(ProjectionType type)
{
    switch (type) {
    case ProjectionType::Stereographic:
        return geodesy::ProjectionKind::Stereographic;
    case ProjectionType::DoubleStereographic:
        return geodesy::ProjectionKind::DoubleStereographic;
    case ProjectionType::Mercator:
        return geodesy::ProjectionKind::Mercator;
    case ProjectionType::LambertOneParallel:
        return geodesy::ProjectionKind::LambertOneParallel;
    case ProjectionType::LambertTwoParallels:
        return geodesy::ProjectionKind::LambertTwoParallels;
    default:
        return geodesy::ProjectionKind::GaussKruger;
    }
}

} // namespace

ProjectionCore::ProjectionCore(const EllipsoidParameter& ellipsoid, const ProjectParameter& projection)
    : projection_({.kind = KindOf(projection.type),
                   .ellipsoid = ToEllipsoid(ellipsoid),
                   .origin = {.latitude = projection.originLatitude,
                              .centralMeridian = projection.centralMeridian,
                              .falseNorthing = projection.falseNorthing,
                              .falseEasting = projection.falseEasting,
                              .scale = projection.scale},
                   .projectionHeight = projection.projectionHeight,
                   .parallels = {projection.standardParallel1, projection.standardParallel2}})
{
}

bool ProjectionCore::Forward(CoordinateBLH from, CoordinateXYH& to) const
{
    const auto point = projection_.Forward({from.B, from.L});
    const auto [north, east] = point.value_or(geodesy::NorthEast{noNumber, noNumber});
    to = {north, east, from.H};
    return point.has_value();
}

bool ProjectionCore::Inverse(CoordinateXYH from, CoordinateBLH& to) const
{
    const auto point = projection_.Inverse({from.x, from.y});
    const auto [latitude, longitude] = point.value_or(geodesy::LatLon{noNumber, noNumber});
    to = {latitude, longitude, from.h};
    return point.has_value();
}

} // namespace cartoview
