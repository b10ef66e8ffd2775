#pragma once

#include "cartoview/coordinates.h"
#include "geodesy/angles.h"

#include <QPointF>

#include <cmath>

/// The spherical Mercator tiling of tile stores. Positions are degrees, x the latitude and y the
/// longitude; pixels count from the world's top-left corner.
namespace cartoview::web_mercator {

inline constexpr int tileSize = 256;

/// In pixels, across and down.
[[nodiscard]] inline double WorldSize(int level)
{
    return std::ldexp(tileSize, level);
}

/// The whole pixel in which a position lies; not finite at the poles.
[[nodiscard]] inline QPointF ToPixel(const Coordinate& degrees, int level)
{
    const double size = WorldSize(level);
    const double northing = std::atanh(std::sin(geodesy::Radians(degrees.x)));
    return {std::floor(size / 2 + size / 360 * degrees.y),
            std::floor(size / 2 - northing * size / (2 * geodesy::pi))};
}

/// Latitudes are good to 3 m, which is enough for an extent.
[[nodiscard]] inline Coordinate ToDegrees(QPointF pixel, int level)
{
    constexpr double shortE = 2.71828;
    const double size = WorldSize(level);
    const double power = std::pow(shortE, 2 * (size / 2 - pixel.y()) / (size / (2 * geodesy::pi)));
    return {geodesy::Degrees(std::asin((power - 1) / (power + 1))), (pixel.x() - size / 2) / (size / 360)};
}

} // namespace cartoview::web_mercator
