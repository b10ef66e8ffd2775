#pragma once

#include <QString>

#include <optional>

/// The dd.mmss notation, in which 30.153045 is 30° 15′ 30.45″.
///
/// A dd.mmss number reads as the angle that it prints as with ten decimals (`platform::SplitDms`), so
/// 30.99999999996 is 31°. To dd.mmss gives the nearest value of as many decimals to the exact value of
/// the double, half-way cases to the even last digit; from radians the one rounding of the degrees comes
/// first. A negative angle is the mirror of a positive one, but one that rounds to 0 is 0 without a sign.
namespace fieldcalc {

[[nodiscard]] double DmsToRadians(double dms);
[[nodiscard]] double DmsToDegrees(double dms);

/// A dd.mmss read from a file: empty where its minutes or seconds are no angle by
/// `platform::DmsSplit::IsFiledAngle`, so that every reader of files skips or refuses the same values.
[[nodiscard]] std::optional<double> FiledDmsToDegrees(double dms);

inline constexpr int mostDecimals = 10;

/// The nearest dd.mmss of that many decimals, 4 to 10, for a text of as many decimals: at ten
/// 59.9999995″ carries into the next minute. Not a number for a million degrees or more.
[[nodiscard]] double RadiansToDms(double radians, int decimals = mostDecimals);
[[nodiscard]] double DegreesToDms(double degrees, int decimals = mostDecimals);

/// Decimal degrees as "123:30:00.0000": the dd.mmss of eight decimals, nearest as above.
[[nodiscard]] QString FormatAngleDms(double degrees);

} // namespace fieldcalc
