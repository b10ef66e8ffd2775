#include "geodesy/stereographic.h"

#include "geodesy/conformal.h"
#include "geodesy/validation.h"

#include <algorithm>
#include <cmath>

namespace geodesy {
namespace {

double SphereTangent(double latitude)
{
    return std::tan(pi / 4 - latitude / 2);
}

double SphereLatitude(double tangent)
{
    return pi / 2 - 2 * std::atan(tangent);
}

} // namespace

Stereographic::Stereographic(const Ellipsoid& ellipsoid, const Origin& origin, Sphere sphere)
    : ellipsoid_(ellipsoid), origin_(origin),
      mapping_(sphere == Sphere::Gauss ? GaussMapping(ellipsoid, origin.latitude)
                                       : ConformalLatitudeMapping(ellipsoid, origin.latitude)),
      view_(mapping_.originLatitude), diameter_(2 * origin.scale * mapping_.radius)
{
}

Stereographic::Mapping Stereographic::ConformalLatitudeMapping(const Ellipsoid& ellipsoid, double latitude)
{
    // The ratio of the cosines of the latitude and the conformal latitude, in a form that holds at the poles.
    const double correction = ConformalCorrection(ellipsoid, latitude);
    const double sine = std::sin(latitude);
    const double cosineRatio = ((1 + sine) / correction + (1 - sine) * correction) / 2;
    return {.exponent = 1,
            .factor = 1,
            .originLatitude = SphereLatitude(ConformalTangent(ellipsoid, latitude)),
            .radius = ellipsoid.PrimeVerticalRadius(latitude) * cosineRatio};
}

Stereographic::Mapping Stereographic::GaussMapping(const Ellipsoid& ellipsoid, double latitude)
{
    const double e2 = ellipsoid.EccentricitySquared();
    const double exponent = std::sqrt(1 + e2 * std::pow(std::cos(latitude), 4) / (1 - e2));
    const double onSphere = std::asin(std::sin(latitude) / exponent);
    const double factor = IsPole(latitude) ? 1 / ConformalCorrection(ellipsoid, latitude)
                                           : SphereTangent(onSphere) /
                                                 std::pow(ConformalTangent(ellipsoid, latitude), exponent);
    return {.exponent = exponent,
            .factor = factor,
            .originLatitude = onSphere,
            .radius =
                std::sqrt(ellipsoid.PrimeVerticalRadius(latitude) * ellipsoid.MeridianRadius(latitude))};
}

std::optional<NorthEast> Stereographic::Forward(LatLon point) const
{
    if (!IsLatitude(point.latitude)) {
        return std::nullopt;
    }
    const double tangent = ConformalTangent(ellipsoid_, std::clamp(point.latitude, -pi / 2, pi / 2));
    const auto [north, east, up] =
        view_.DirectionOf({SphereLatitude(mapping_.factor * std::pow(tangent, mapping_.exponent)),
                           mapping_.exponent * WrapLongitude(point.longitude - origin_.centralMeridian)});
    constexpr double antipodeTolerance = 1e-14;
    if (1 + up < antipodeTolerance) {
        return std::nullopt;
    }
    const double stretch = diameter_ / (1 + up);
    return IfFinite(origin_.ToGrid({stretch * north, stretch * east}));
}

std::optional<LatLon> Stereographic::Inverse(NorthEast point) const
{
    const NorthEast offset = origin_.FromGrid(point);
    const NorthEast reduced{offset.north / diameter_, offset.east / diameter_};
    const LatLon onSphere = view_.PointAt(2 * std::atan(std::hypot(reduced.north, reduced.east)), reduced);
    const double tangent =
        std::pow(SphereTangent(onSphere.latitude) / mapping_.factor, 1 / mapping_.exponent);
    return IfFinite(LatLon{LatitudeOfConformalTangent(ellipsoid_, tangent),
                           WrapLongitude(origin_.centralMeridian + onSphere.longitude / mapping_.exponent)});
}

} // namespace geodesy
