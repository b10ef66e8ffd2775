#pragma once

#include <cmath>

/// Angles are radians and lengths metres throughout. Plane coordinates are named by their direction,
/// because surveyors call north x and east y, and everybody else the reverse.
namespace geodesy {

/// North and east are positive.
struct LatLon {
    double latitude = 0;
    double longitude = 0;
};

struct NorthEast {
    double north = 0;
    double east = 0;
};

/// The height is above the ellipsoid.
struct GeodeticPoint {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
};

struct PlanePoint {
    double north = 0;
    double east = 0;
    double height = 0;
};

/// Earth-centred: z towards the north pole, x towards longitude 0.
struct CartesianPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

[[nodiscard]] inline bool IsFinite(LatLon point)
{
    return std::isfinite(point.latitude) && std::isfinite(point.longitude);
}

[[nodiscard]] inline bool IsFinite(NorthEast point)
{
    return std::isfinite(point.north) && std::isfinite(point.east);
}

/// The straight line between two points.
[[nodiscard]] inline double ChordLength(CartesianPoint from, CartesianPoint to)
{
    return std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
}

} // namespace geodesy
