#pragma once

#include "geodesy/angles.h"
#include "geodesy/coordinates.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/origin.h"

#include <optional>

/// The limits that projections put on their parameters and points. Each reason for a refusal is one
/// bit of an int, and 0 means accepted. A NaN is beyond every limit.
namespace geodesy {

/// A value, or the flags that refuse it. A value that comes with flags comes with a warning.
template <typename Value>
struct Outcome {
    std::optional<Value> value{};
    int flags = 0;
};

namespace flag {
inline constexpr int latitude = 0x1;
inline constexpr int longitude = 0x2;
inline constexpr int easting = 0x4;
inline constexpr int northing = 0x8;
} // namespace flag

/// The bit that a projection gives to each fault of its set-up; 0 for what it does not test.
struct SetUpFlags {
    int axis = 0x40;
    int flattening = 0x80;
    int originLatitude = 0x10;
    int centralMeridian = 0x20;
    int scale = 0;
};

/// Where the programs differ on the Mercator and Lambert projections.
struct ProjectionRules {
    /// For origins, standard parallels and Mercator's points.
    double latitudeLimit = Radians(90 - 1.0 / 3600);

    /// Two equal standard parallels count northings from that parallel, whatever the origin latitude.
    bool equalParallelsIgnoreOrigin = false;

    bool operator==(const ProjectionRules&) const = default;
};

[[nodiscard]] constexpr int FlagIf(bool fault, int bit)
{
    return fault ? bit : 0;
}

[[nodiscard]] constexpr bool IsWithin(double value, double limit)
{
    return value >= -limit && value <= limit;
}

/// A limit such as 90 degrees comes out of the dd.mmss notation a little larger, and must still pass.
inline constexpr double angleSlack = 1e-9;

/// Longitudes may be counted -180..180 or 0..360 degrees.
[[nodiscard]] constexpr bool IsLongitude(double value)
{
    return value >= -pi - angleSlack && value <= 2 * pi + angleSlack;
}

[[nodiscard]] constexpr bool IsLatitude(double value, double limit = pi / 2)
{
    return IsWithin(value, limit + angleSlack);
}

[[nodiscard]] inline bool IsPole(double latitude)
{
    return IsLatitude(latitude) && std::abs(latitude) >= pi / 2 - 1e-10;
}

/// A positive axis, 1/f in 250..350, a longitude as the central meridian and a scale in 0.3..3.
[[nodiscard]] int CheckSetUp(const Ellipsoid& ellipsoid, const Origin& origin, const SetUpFlags& flags = {},
                             double latitudeLimit = pi / 2);

[[nodiscard]] int CheckPoint(LatLon point, double latitudeLimit = pi / 2);

/// An offset from the origin against how far the projection reaches either way.
[[nodiscard]] int CheckWindow(NorthEast offset, NorthEast reach, int northingFlag = flag::northing,
                              int eastingFlag = flag::easting);

/// For projections that have no edge of their own.
inline constexpr NorthEast defaultReach{40e6, 40e6};

/// With the latitude clamped to the poles and the longitude wrapped.
[[nodiscard]] LatLon Normalised(LatLon point);

template <typename Point>
[[nodiscard]] std::optional<Point> IfFinite(Point point)
{
    return IsFinite(point) ? std::optional(point) : std::nullopt;
}

} // namespace geodesy
