#pragma once

#include <QString>

/// The dd.mmss notation, in which 30.153045 is 30° 15′ 30.45″.
///
/// Small guards keep whole minutes and seconds from falling just short. They add up to 4e-5″ on the
/// way to dd.mmss, so that 30° is written 30.0000000037; existing point files carry the same digits.
namespace fieldcalc {

[[nodiscard]] double DmsToRadians(double dms);
[[nodiscard]] double DmsToDegrees(double dms);

/// Rounded to ten decimals.
[[nodiscard]] double RadiansToDms(double radians);
[[nodiscard]] double DegreesToDms(double degrees);

/// Decimal degrees as "123:30:00.0000".
[[nodiscard]] QString FormatAngleDms(double degrees);

} // namespace fieldcalc
