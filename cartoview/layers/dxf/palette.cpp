#include "cartoview/palette.h"

#include "cartoview/layers/dxf/color_numbers.h"

#include <array>
#include <cstdint>
#include <mutex>

namespace cartoview {
namespace {

constexpr std::array<ColorRef, dxf::firstHueColor> basicColors{
    0xFFFFFF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x000000, 0x464646, 0x969696};

/// For each shade, the value of a component of which the hue has none to four quarters.
constexpr std::array<std::array<std::uint8_t, 5>, dxf::shadesPerHue> shades{{
    {0x00, 0x67, 0xA3, 0xD4, 0xFF},
    {0xA3, 0xBC, 0xD4, 0xEA, 0xFF},
    {0x00, 0x5C, 0x92, 0xBE, 0xE5},
    {0x92, 0xA9, 0xBE, 0xD2, 0xE5},
    {0x00, 0x52, 0x80, 0xA8, 0xCA},
    {0x80, 0x95, 0xA8, 0xBA, 0xCA},
    {0x00, 0x41, 0x67, 0x87, 0xA3},
    {0x67, 0x78, 0x87, 0x95, 0xA3},
    {0x00, 0x2E, 0x4A, 0x61, 0x75},
    {0x4A, 0x55, 0x61, 0x6A, 0x75},
}};

constexpr std::array<ColorRef, 6> greys{0x7C7C7C, 0x9B9B9B, 0xB7B7B7, 0xD0D0D0, 0xE8E8E8, 0xFAFAFA};

ColorRef Entry(int number)
{
    if (number < dxf::firstHueColor) {
        return basicColors[number];
    }
    if (number >= dxf::firstGreyColor) {
        return greys[number - dxf::firstGreyColor];
    }
    const auto& shade = shades[number % dxf::shadesPerHue];
    const auto [red, green, blue] = dxf::HueQuarters(number);
    return MakeColorRef(shade[red], shade[green], shade[blue]);
}

unsigned NextSharedNumber()
{
    static std::mutex mutex;
    static std::uint32_t state = 1;
    const std::scoped_lock lock(mutex);
    state = state * 214013 + 2531011;
    return state >> 16 & 0x7FFF;
}

} // namespace

CDefine_Map::CDefine_Map() : generator_(NextSharedNumber) {}

ColorRef CDefine_Map::GetRandColor() const
{
    return Entry(static_cast<int>(generator_() % (dxf::colorCount - 1)));
}

} // namespace cartoview
