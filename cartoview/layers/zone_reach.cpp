#include "cartoview/layers/zone_reach.h"

#include "geodesy/angles.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace cartoview {
namespace {

/// A bisection to a millimetre, in degrees or in metres, stops long before this.
constexpr int mostHalvings = 64;
constexpr double closeDegrees = 1e-8;
constexpr double closeMetres = 1e-3;

/// The value between `placed` and `refused` nearest to `refused` that `places` accepts.
double LastPlaced(double placed, double refused, double close, const std::function<bool(double)>& places)
{
    for (int halving = 0; halving < mostHalvings && std::abs(refused - placed) > close; ++halving) {
        const double middle = (placed + refused) / 2;
        (places(middle) ? placed : refused) = middle;
    }
    return placed;
}

} // namespace

bool ZoneReach::Places(const Coordinate& degrees) const
{
    CoordinateXYH plane;
    return survey_.BLHToxyh({geodesy::Radians(degrees.x), geodesy::Radians(degrees.y), 0}, plane) &&
           std::isfinite(plane.x + plane.y);
}

bool ZoneReach::PlacesSurvey(const Coordinate& survey) const
{
    CoordinateBLH geodetic;
    return survey_.xyhToBLH({survey.x, survey.y, 0}, geodetic) && std::isfinite(geodetic.B + geodetic.L);
}

Extent ZoneReach::PlacedPart(const Extent& degrees) const
{
    if (degrees.IsEmpty()) {
        return {};
    }
    // The band does not depend on the latitude: it is sought on the box's middle parallel.
    const double latitude = std::clamp((degrees.minNorth + degrees.maxNorth) / 2, -89.0, 89.0);
    const double meridian = geodesy::Degrees(survey_.GetProjection().centralMeridian);
    const double inner = std::clamp(meridian, degrees.minEast, degrees.maxEast);
    const auto places = [&](double longitude) { return Places({latitude, longitude}); };
    if (!places(inner)) {
        return {};
    }
    Extent part = degrees;
    if (!places(part.minEast)) {
        part.minEast = LastPlaced(inner, part.minEast, closeDegrees, places);
    }
    if (!places(part.maxEast)) {
        part.maxEast = LastPlaced(inner, part.maxEast, closeDegrees, places);
    }
    return part;
}

Coordinate ZoneReach::IntoReach(const Coordinate& survey) const
{
    const Coordinate meridian{survey.x, survey_.GetProjection().falseEasting};
    if (PlacesSurvey(survey) || !PlacesSurvey(meridian)) {
        return survey;
    }
    const double east = LastPlaced(meridian.y, survey.y, closeMetres, [&](double easting) {
        return PlacesSurvey({survey.x, easting});
    });
    return {survey.x, east};
}

} // namespace cartoview
