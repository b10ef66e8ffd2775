#include "geodesy/mercator.h"

#include "geodesy/conformal.h"

#include <cmath>

namespace geodesy {
namespace {

constexpr double windowMargin = 1.01;

} // namespace

Outcome<Mercator> Mercator::Create(const Ellipsoid& ellipsoid, const Origin& origin,
                                   const ProjectionRules& rules)
{
    if (const int flags = CheckSetUp(ellipsoid, origin, {}, rules.latitudeLimit)) {
        return {.flags = flags};
    }
    return {Mercator(ellipsoid, origin, rules.latitudeLimit)};
}

Mercator::Mercator(const Ellipsoid& ellipsoid, const Origin& origin, double latitudeLimit)
    : ellipsoid_(ellipsoid), origin_(origin), latitudeLimit_(latitudeLimit),
      radius_(ellipsoid.SemiMajorAxis() * ellipsoid.ParallelRadius(origin.latitude)),
      reach_{windowMargin * Northing(latitudeLimit), windowMargin * pi * radius_}
{
}

Outcome<NorthEast> Mercator::Forward(LatLon point) const
{
    if (const int flags = CheckPoint(point, latitudeLimit_)) {
        return {.flags = flags};
    }
    return {origin_.ToGrid(
        {Northing(point.latitude), radius_ * WrapLongitude(point.longitude - origin_.centralMeridian)})};
}

Outcome<LatLon> Mercator::Inverse(NorthEast point) const
{
    const NorthEast offset = origin_.FromGrid(point);
    if (const int flags = CheckWindow(offset, reach_)) {
        return {.flags = flags};
    }
    return {LatLon{LatitudeOfConformalTangent(ellipsoid_, std::exp(-offset.north / radius_)),
                   WrapLongitude(origin_.centralMeridian + offset.east / radius_)}};
}

double Mercator::Northing(double latitude) const
{
    const double e = ellipsoid_.Eccentricity();
    return radius_ * (std::asinh(std::tan(latitude)) - e * std::atanh(e * std::sin(latitude)));
}

} // namespace geodesy
