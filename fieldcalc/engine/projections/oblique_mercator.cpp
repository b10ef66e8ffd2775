#include "fieldcalc/engine/projections/oblique_mercator.h"

#include "geodesy/conformal.h"
#include "geodesy/transforms.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {
namespace {

using geodesy::FlagIf;
using geodesy::pi;
using geodesy::WrapLongitude;

constexpr double singularTolerance = 1e-10;

bool IsOffThePoles(double latitude)
{
    return std::abs(latitude) < pi / 2;
}

int WarningAt(double longitude)
{
    return FlagIf(std::abs(longitude) >= pi / 2, ObliqueMercator::distortionWarning);
}

} // namespace

int ObliqueMercator::CheckParameters(const geodesy::Origin& origin, LatLon first, LatLon second)
{
    return FlagIf(!IsOffThePoles(origin.latitude), setUpFlags.originLatitude) |
           FlagIf(!IsOffThePoles(first.latitude) || first.latitude == 0, firstLatitudeFlag) |
           FlagIf(!IsOffThePoles(second.latitude), secondLatitudeFlag) |
           FlagIf(!geodesy::IsLongitude(first.longitude), firstLongitudeFlag) |
           FlagIf(!geodesy::IsLongitude(second.longitude), secondLongitudeFlag) |
           FlagIf(first.latitude == second.latitude, equalLatitudesFlag) |
           FlagIf(first.latitude * second.latitude < 0, oppositeHemispheresFlag);
}

ObliqueMercator::ObliqueMercator(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin,
                                 LatLon first, LatLon second)
    : ProjectionModule(origin), ellipsoid_(ellipsoid)
{
    const double e2 = ellipsoid.EccentricitySquared();
    const double normal = ellipsoid.PrimeVerticalRadius(origin.latitude);
    const double meanRadius = std::sqrt(normal * ellipsoid.MeridianRadius(origin.latitude));
    exponent_ = std::sqrt(1 + e2 * std::pow(std::cos(origin.latitude), 4) / (1 - e2));
    radius_ = origin.scale * meanRadius;

    // The secant and tangent of the origin's latitude on the sphere.
    const double secant = std::max(1.0, exponent_ * meanRadius / (normal * std::cos(origin.latitude)));
    const double squaredTangent = secant * secant - 1;
    const double tangent =
        squaredTangent > singularTolerance ? std::copysign(std::sqrt(squaredTangent), origin.latitude) : 0;
    factor_ = (secant + tangent) * TangentPower(origin.latitude);

    const double h = TangentPower(first.latitude);
    const double l = TangentPower(second.latitude);
    const double g = (factor_ / h - h / factor_) / 2;
    const double j = (factor_ * factor_ - l * h) / (factor_ * factor_ + l * h);
    const double p = (l - h) / (l + h);
    const double halfSpan = WrapLongitude(first.longitude - second.longitude) / 2;
    const double fromNode = halfSpan + std::atan(j * std::tan(exponent_ * halfSpan) / p) / exponent_;

    origin_.centralMeridian = first.longitude - fromNode;
    equatorAzimuth_ = std::atan(std::sin(exponent_ * fromNode) / g);
    originAzimuth_ = std::asin(secant * std::sin(equatorAzimuth_));
    originDistance_ = radius_ * std::atan(tangent / std::cos(originAzimuth_));
}

double ObliqueMercator::TangentPower(double latitude) const
{
    return std::pow(geodesy::ConformalTangent(ellipsoid_, latitude), exponent_);
}

int ObliqueMercator::ForwardWarning(double longitude, double centralMeridian)
{
    return WarningAt(longitude - centralMeridian);
}

auto ObliqueMercator::Project(LatLon point) const -> Projected
{
    // On the sphere, turned until the centre line is its equator.
    const double latitude = pi / 2 - 2 * std::atan(TangentPower(point.latitude) / factor_);
    const double longitude = exponent_ * point.longitude;
    const auto [along, across] = geodesy::FourParameters{.rotation = -equatorAzimuth_}.Apply(
        {std::sin(latitude), std::cos(latitude) * std::sin(longitude)});
    const double towardsNode = std::cos(latitude) * std::cos(longitude);

    // A centre line that never reaches the origin's latitude leaves no plane at all.
    if (1 - std::abs(across) < singularTolerance || !std::isfinite(originDistance_)) {
        return {.flags = geodesy::flag::longitude | WarningAt(point.longitude)};
    }
    const NorthEast skew{radius_ * std::atan2(along, towardsNode) - originDistance_,
                         radius_ * std::atanh(across)};
    return {geodesy::FourParameters{.rotation = originAzimuth_}.Apply(skew)};
}

auto ObliqueMercator::Unproject(NorthEast offset) const -> Unprojected
{
    const NorthEast skew = geodesy::FourParameters{.rotation = originAzimuth_}.Inverse(offset);
    if (const int flags = CheckWindow(offset, geodesy::defaultReach, northingFlag, eastingFlag) |
                          FlagIf(!std::isfinite(originDistance_), northingFlag | eastingFlag)) {
        return {.flags = flags};
    }
    const double arc = (skew.north + originDistance_) / radius_;
    const auto [north, east] = geodesy::FourParameters{.rotation = equatorAzimuth_}.Apply(
        {std::sin(arc), std::sinh(skew.east / radius_)});
    const double colatitude = std::atan2(std::hypot(east, std::cos(arc)), north);
    const double tangent = std::pow(factor_ * std::tan(colatitude / 2), 1 / exponent_);
    const double longitude = std::atan2(east, std::cos(arc)) / exponent_;
    return {LatLon{geodesy::LatitudeOfConformalTangent(ellipsoid_, tangent), longitude},
            WarningAt(longitude)};
}

} // namespace fieldcalc
