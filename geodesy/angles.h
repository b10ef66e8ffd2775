#pragma once

#include <cmath>
#include <numbers>

namespace geodesy {

inline constexpr double pi = std::numbers::pi;

[[nodiscard]] constexpr double Radians(double degrees)
{
    return degrees * (pi / 180);
}

[[nodiscard]] constexpr double Degrees(double radians)
{
    return radians * (180 / pi);
}

/// The same direction within -pi..pi.
[[nodiscard]] inline double WrapLongitude(double radians)
{
    return std::abs(radians) <= pi ? radians : std::remainder(radians, 2 * pi);
}

} // namespace geodesy
