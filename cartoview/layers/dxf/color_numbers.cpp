#include "cartoview/layers/dxf/color_numbers.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace cartoview::dxf {
namespace {

/// Red, green and blue in ten-thousandths.
using Intensities = std::array<int, 3>;
constexpr int full = 10000;

constexpr std::array<Intensities, firstHueColor> basicColors{{
    {0, 0, 0},
    {full, 0, 0},
    {full, full, 0},
    {0, full, 0},
    {0, full, full},
    {0, 0, full},
    {full, 0, full},
    {full, full, full},
    {5000, 5000, 5000},
    {7500, 7500, 7500},
}};
constexpr std::array brightnesses{full, 6500, 5000, 3000, 1500};
constexpr std::array greys{3300, 4640, 5980, 7320, 8660, full};

Intensities IntensitiesOf(int number)
{
    if (number < firstHueColor) {
        return basicColors[number];
    }
    if (number >= firstGreyColor) {
        const int grey = greys[number - firstGreyColor];
        return {grey, grey, grey};
    }
    const int shade = number % shadesPerHue;
    const bool isPale = shade % 2 == 1;
    Intensities intensities{};
    std::ranges::transform(HueQuarters(number), intensities.begin(), [&](int quarters) {
        const int eighths = isPale ? quarters + 4 : quarters * 2;
        return (brightnesses[shade / 2] * eighths + 4) / 8;
    });
    return intensities;
}

} // namespace

std::array<int, 3> HueQuarters(int number)
{
    constexpr int hueCount = 24;
    const int hue = (number - firstHueColor) / shadesPerHue;
    // A component is full within four hues of its own and fades over the next four.
    const auto component = [hue](int ownHue) {
        const int distance = std::abs(hue - ownHue);
        return std::clamp(8 - std::min(distance, hueCount - distance), 0, 4);
    };
    return {component(0), component(8), component(16)};
}

ColorRef ColorOfNumber(int number)
{
    const bool isInTable = number > -colorCount && number < colorCount;
    const auto [red, green, blue] = IntensitiesOf(isInTable ? std::abs(number) : foregroundColor);
    return MakeColorRef(red * 255 / full, green * 255 / full, blue * 255 / full);
}

int NearestColorNumber(ColorRef color)
{
    const QColor wanted = ToQColor(color);
    std::array<int, colorCount> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    return std::ranges::min(numbers, {}, [&wanted](int number) {
        const auto [red, green, blue] = IntensitiesOf(number);
        return std::abs(wanted.red() * full - red * 255) + std::abs(wanted.green() * full - green * 255) +
               std::abs(wanted.blue() * full - blue * 255);
    });
}

} // namespace cartoview::dxf
