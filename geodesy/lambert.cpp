#include "geodesy/lambert.h"

#include "geodesy/conformal.h"

#include <cmath>

namespace geodesy {
namespace {

int CheckParallels(StandardParallels parallels, double latitudeLimit)
{
    const auto [first, second] = parallels;
    return FlagIf(!IsLatitude(first, latitudeLimit), Lambert::firstParallelFlag) |
           FlagIf(!IsLatitude(second, latitudeLimit), Lambert::secondParallelFlag) |
           FlagIf(first == -second, Lambert::oppositeParallelsFlag) |
           FlagIf(first == 0 && second == 0, Lambert::equatorParallelsFlag);
}

Cone TangentCone(const Ellipsoid& ellipsoid, const Origin& origin)
{
    const double toApex = ellipsoid.PrimeVerticalRadius(origin.latitude) / std::tan(origin.latitude);
    return {.constant = std::sin(origin.latitude), .originRadius = origin.scale * toApex};
}

/// The one parallel and scale that give the same cone as the two.
Origin EquivalentOrigin(const Ellipsoid& ellipsoid, Origin origin, StandardParallels parallels)
{
    if (parallels.AreEqual()) {
        origin.latitude = parallels.first;
        origin.scale = 1;
        return origin;
    }
    const double m1 = ellipsoid.ParallelRadius(parallels.first);
    const double t1 = ConformalTangent(ellipsoid, parallels.first);
    const double n = std::log(m1 / ellipsoid.ParallelRadius(parallels.second)) /
                     std::log(t1 / ConformalTangent(ellipsoid, parallels.second));
    origin.latitude = std::asin(n);
    origin.scale = m1 / ellipsoid.ParallelRadius(origin.latitude) *
                   std::pow(ConformalTangent(ellipsoid, origin.latitude) / t1, n);
    return origin;
}

} // namespace

Outcome<Lambert> Lambert::WithOneParallel(const Ellipsoid& ellipsoid, const Origin& origin,
                                          const ProjectionRules& rules)
{
    if (const int flags = CheckSetUp(ellipsoid, origin, oneParallelFlags, rules.latitudeLimit) |
                          FlagIf(origin.latitude == 0, oneParallelFlags.originLatitude)) {
        return {.flags = flags};
    }
    return {Lambert(ellipsoid, origin)};
}

Outcome<Lambert> Lambert::WithTwoParallels(const Ellipsoid& ellipsoid, const Origin& origin,
                                           StandardParallels parallels, const ProjectionRules& rules)
{
    if (const int flags = CheckSetUp(ellipsoid, origin, twoParallelFlags) |
                          CheckParallels(parallels, rules.latitudeLimit)) {
        return {.flags = flags};
    }
    Outcome<Lambert> result =
        WithOneParallel(ellipsoid, EquivalentOrigin(ellipsoid, origin, parallels), rules);
    if (!result.value) {
        return {.flags = firstParallelFlag | secondParallelFlag};
    }
    if (parallels.AreEqual() && rules.equalParallelsIgnoreOrigin) {
        return result;
    }
    const std::optional<NorthEast> atOrigin =
        result.value->Forward({origin.latitude, origin.centralMeridian}).value;
    if (!atOrigin) {
        return {.flags = twoParallelOriginFlag};
    }
    result.value->origin_.falseNorthing -= atOrigin->north - origin.falseNorthing;
    return result;
}

Lambert::Lambert(const Ellipsoid& ellipsoid, const Origin& origin)
    : ellipsoid_(ellipsoid), origin_(origin), cone_(TangentCone(ellipsoid, origin)),
      originTangent_(ConformalTangent(ellipsoid, origin.latitude))
{
}

Outcome<NorthEast> Lambert::Forward(LatLon point) const
{
    if (const int flags = CheckPoint(point)) {
        return {.flags = flags};
    }
    double radius = 0;
    if (!IsPole(point.latitude)) {
        radius = cone_.originRadius *
                 std::pow(ConformalTangent(ellipsoid_, point.latitude) / originTangent_, cone_.constant);
    } else if (point.latitude * cone_.constant < 0) {
        return {.flags = flag::latitude};
    }
    return {origin_.ToGrid(cone_.OffsetOf({radius, point.longitude - origin_.centralMeridian}))};
}

Outcome<LatLon> Lambert::Inverse(NorthEast point) const
{
    const NorthEast offset = origin_.FromGrid(point);
    if (const int flags = CheckWindow(offset, defaultReach)) {
        return {.flags = flags};
    }
    const auto [radius, longitude] = cone_.PositionOf(offset);
    const double tangent = originTangent_ * std::pow(radius / cone_.originRadius, 1 / cone_.constant);
    return {
        Normalised({LatitudeOfConformalTangent(ellipsoid_, tangent), origin_.centralMeridian + longitude})};
}

} // namespace geodesy
