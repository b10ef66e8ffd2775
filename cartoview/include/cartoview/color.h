#pragma once

#include <QColor>

#include <cstdint>

namespace cartoview {

/// 0x00BBGGRR, as layer files store colours. QRgb has red and blue the other way round.
using ColorRef = std::uint32_t;

[[nodiscard]] constexpr ColorRef MakeColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<ColorRef>(red | green << 8 | blue << 16);
}

[[nodiscard]] inline ColorRef ToColorRef(const QColor& color)
{
    return MakeColorRef(color.red(), color.green(), color.blue());
}

[[nodiscard]] inline QColor ToQColor(ColorRef color)
{
    return QColor::fromRgb(qRgb(qBlue(color), qGreen(color), qRed(color)));
}

} // namespace cartoview
