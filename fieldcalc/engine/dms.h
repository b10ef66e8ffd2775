#pragma once

#include <QString>

/// The dd.mmss notation, in which 30.153045 is 30° 15′ 30.45″.
///
/// Both ways are exact to the double's own rounding: to dd.mmss gives the nearest value of ten decimals
/// (a millionth of a second), and a negative angle is the mirror of a positive one.
namespace fieldcalc {

[[nodiscard]] double DmsToRadians(double dms);
[[nodiscard]] double DmsToDegrees(double dms);

inline constexpr int mostDecimals = 10;

/// The nearest dd.mmss of that many decimals, 4 to 10, for a text of as many decimals: at ten
/// 59.9999995″ carries into the next minute. Not a number for a million degrees or more.
[[nodiscard]] double RadiansToDms(double radians, int decimals = mostDecimals);
[[nodiscard]] double DegreesToDms(double degrees, int decimals = mostDecimals);

/// Decimal degrees as "123:30:00.0000".
[[nodiscard]] QString FormatAngleDms(double degrees);

} // namespace fieldcalc
