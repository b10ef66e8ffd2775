#include "geodesy/cartesian.h"

#include <cmath>

namespace geodesy {
namespace {

constexpr int maximumSteps = 20;
constexpr double latitudeTolerance = 1e-11;

/// This form divides by neither sine nor cosine, so it holds at every latitude.
double HeightAt(const Ellipsoid& ellipsoid, double latitude, double axisDistance, double z)
{
    const double a = ellipsoid.SemiMajorAxis();
    return axisDistance * std::cos(latitude) + z * std::sin(latitude) -
           a * a / ellipsoid.PrimeVerticalRadius(latitude);
}

} // namespace

CartesianPoint ToCartesian(const Ellipsoid& ellipsoid, GeodeticPoint point)
{
    const double radius = ellipsoid.PrimeVerticalRadius(point.latitude);
    const double axisDistance = (radius + point.height) * std::cos(point.latitude);
    return {axisDistance * std::cos(point.longitude), axisDistance * std::sin(point.longitude),
            (radius * (1 - ellipsoid.EccentricitySquared()) + point.height) * std::sin(point.latitude)};
}

GeodeticPoint ToGeodetic(const Ellipsoid& ellipsoid, CartesianPoint point)
{
    const double longitude = std::atan2(point.y, point.x);
    const double axisDistance = std::hypot(point.x, point.y);
    if (point.z == 0) {
        return {0, longitude, axisDistance - ellipsoid.SemiMajorAxis()};
    }

    const double e2 = ellipsoid.EccentricitySquared();
    double latitude = std::atan2(point.z, axisDistance * (1 - e2));
    for (int step = 0; step < maximumSteps; ++step) {
        const double previous = latitude;
        const double radius = ellipsoid.PrimeVerticalRadius(latitude);
        const double height = HeightAt(ellipsoid, latitude, axisDistance, point.z);
        latitude = std::atan2(point.z, axisDistance * (1 - e2 * radius / (radius + height)));
        if (std::abs(latitude - previous) <= latitudeTolerance) {
            break;
        }
    }
    return {latitude, longitude, HeightAt(ellipsoid, latitude, axisDistance, point.z)};
}

} // namespace geodesy
