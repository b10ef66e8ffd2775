#pragma once

/// The units in which values are shown. "Config.ini" stores their numbers, and any other number that
/// it holds counts as metres, square metres or decimal degrees.
namespace terrabook {

enum class LengthUnit : int { Metres = 0, Feet = 1 };
enum class AreaUnit : int { SquareMetres = 0, Hectares = 1, Mu = 2 };
enum class AngleFormat : int { Symbols = 0, Colons = 1, DecimalDegrees = 2 };

[[nodiscard]] constexpr const char* UnitName(LengthUnit unit)
{
    return unit == LengthUnit::Feet ? "foot" : "m";
}

[[nodiscard]] constexpr const char* UnitName(AreaUnit unit)
{
    switch (unit) {
    case AreaUnit::Hectares:
        return "公顷";
    case AreaUnit::Mu:
        return "亩";
    default:
        return "平方米";
    }
}

} // namespace terrabook
