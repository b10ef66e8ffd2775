#include "geodesy/validation.h"

#include <algorithm>

namespace geodesy {

int CheckSetUp(const Ellipsoid& ellipsoid, const Origin& origin, const SetUpFlags& flags,
               double latitudeLimit)
{
    const bool earthLike = ellipsoid.Flattening() >= 1.0 / 350 && ellipsoid.Flattening() <= 1.0 / 250;
    const bool usualScale = origin.scale >= 0.3 && origin.scale <= 3;
    return FlagIf(!(ellipsoid.SemiMajorAxis() > 0), flags.axis) | FlagIf(!earthLike, flags.flattening) |
           FlagIf(!IsLatitude(origin.latitude, latitudeLimit), flags.originLatitude) |
           FlagIf(!IsLongitude(origin.centralMeridian), flags.centralMeridian) |
           FlagIf(!usualScale, flags.scale);
}

int CheckPoint(LatLon point, double latitudeLimit)
{
    return FlagIf(!IsLatitude(point.latitude, latitudeLimit), flag::latitude) |
           FlagIf(!IsLongitude(point.longitude), flag::longitude);
}

int CheckWindow(NorthEast offset, NorthEast reach, int northingFlag, int eastingFlag)
{
    constexpr double slack = 1e-3; // a point on the edge stays inside after rounding
    return FlagIf(!IsWithin(offset.north, reach.north + slack), northingFlag) |
           FlagIf(!IsWithin(offset.east, reach.east + slack), eastingFlag);
}

LatLon Normalised(LatLon point)
{
    return {std::clamp(point.latitude, -pi / 2, pi / 2), WrapLongitude(point.longitude)};
}

} // namespace geodesy
