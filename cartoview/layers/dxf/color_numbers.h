#pragma once

#include "cartoview/color.h"

#include <array>

/// DXF colour numbers: ten basic colours, 24 hues in ten shades each, and six greys.
namespace cartoview::dxf {

inline constexpr int colorCount = 256;
inline constexpr int firstHueColor = 10;
inline constexpr int firstGreyColor = 250;
inline constexpr int shadesPerHue = 10;

/// White, or black on a white map.
inline constexpr int foregroundColor = 7;

/// Red, green and blue of the pure hue of a number from 10 to 249, each in quarters from 0 to 4.
[[nodiscard]] std::array<int, 3> HueQuarters(int number);

/// A negative number, that of a layer switched off, counts as its magnitude; any other outside the
/// table as `foregroundColor`.
[[nodiscard]] ColorRef ColorOfNumber(int number);

/// The lowest of the numbers that come closest.
[[nodiscard]] int NearestColorNumber(ColorRef color);

} // namespace cartoview::dxf
