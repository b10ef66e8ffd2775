#include "tests/support/proj_judge.h"

#include "geodesy/angles.h"

#include <cmath>
#include <proj.h>
#include <stdexcept>

namespace support {
namespace {

ProjJudge::Triple Transform(PJ* operation, PJ_DIRECTION direction, ProjJudge::Triple point)
{
    const PJ_COORD result = proj_trans(operation, direction, proj_coord(point[0], point[1], point[2], 0));
    if (!std::isfinite(result.xyz.x)) {
        throw std::runtime_error("PROJ refuses the point");
    }
    return {result.xyz.x, result.xyz.y, result.xyz.z};
}

} // namespace

ProjJudge::ProjJudge(const std::string& definition)
    : operation_(proj_create(nullptr, definition.c_str()), proj_destroy)
{
    if (!operation_) {
        throw std::runtime_error("PROJ refuses " + definition);
    }
}

geodesy::NorthEast ProjJudge::Forward(geodesy::LatLon point) const
{
    const Triple result = Run({point.longitude, point.latitude, 0});
    return {result[1], result[0]};
}

geodesy::LatLon ProjJudge::Inverse(geodesy::NorthEast point) const
{
    const Triple result = RunBackwards({point.east, point.north, 0});
    return {result[1], result[0]};
}

geodesy::CartesianPoint ProjJudge::ToCartesian(geodesy::GeodeticPoint point) const
{
    const auto [x, y, z] = Run({point.longitude, point.latitude, point.height});
    return {x, y, z};
}

geodesy::GeodeticPoint ProjJudge::ToGeodetic(geodesy::CartesianPoint point) const
{
    const auto [longitude, latitude, height] = RunBackwards({point.x, point.y, point.z});
    return {latitude, longitude, height};
}

ProjJudge::Triple ProjJudge::Run(Triple point) const
{
    return Transform(operation_.get(), PJ_FWD, point);
}

ProjJudge::Triple ProjJudge::RunBackwards(Triple point) const
{
    return Transform(operation_.get(), PJ_INV, point);
}

double Distance(geodesy::NorthEast first, geodesy::NorthEast second)
{
    return std::hypot(first.north - second.north, first.east - second.east);
}

double Distance(geodesy::LatLon first, geodesy::LatLon second)
{
    constexpr double earthRadius = 6371000;
    return earthRadius *
           std::hypot(first.latitude - second.latitude,
                      geodesy::WrapLongitude(first.longitude - second.longitude) * std::cos(first.latitude));
}

double Distance(geodesy::CartesianPoint first, geodesy::CartesianPoint second)
{
    return std::hypot(first.x - second.x, first.y - second.y, first.z - second.z);
}

geodesy::LatLon AtDegrees(double latitude, double longitude)
{
    return {geodesy::Radians(latitude), geodesy::Radians(longitude)};
}

} // namespace support
