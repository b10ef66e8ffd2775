#include "fieldcalc/engine/dms.h"

#include "geodesy/angles.h"
#include "platform/format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fieldcalc {
namespace {

constexpr double negligibleAngle = 1e-9;

/// A whole minute stored a hair low must not read as the minute before and 100 seconds: this is far
/// above the error of a double below 360°, and far below the last of ten decimals.
constexpr double minuteGuard = 1e-9;

/// Two for the minutes and two for the seconds.
constexpr int wholeSecondDecimals = 4;

constexpr std::int64_t PowerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

/// Beyond this a count of units would not fit a double exactly.
constexpr double largestDegrees = 1e6;

} // namespace

double DmsToRadians(double dms)
{
    if (std::abs(dms) <= negligibleAngle) {
        return 0;
    }
    const double magnitude = std::abs(dms);
    const double degrees = std::trunc(magnitude);
    const double minutesAndSeconds = (magnitude - degrees) * 100;
    const double minutes = std::floor(minutesAndSeconds + minuteGuard);
    const double seconds = (minutesAndSeconds - minutes) * 100; // a hair below 0 for a whole minute
    return std::copysign(geodesy::Radians(degrees + minutes / 60 + seconds / 3600), dms);
}

double DmsToDegrees(double dms)
{
    return geodesy::Degrees(DmsToRadians(dms));
}

double RadiansToDms(double radians, int decimals)
{
    if (std::abs(radians) <= negligibleAngle) {
        return 0;
    }
    return DegreesToDms(geodesy::Degrees(radians), decimals);
}

double DegreesToDms(double degrees, int decimals)
{
    if (std::abs(geodesy::Radians(degrees)) <= negligibleAngle) {
        return 0;
    }
    if (!(std::abs(degrees) < largestDegrees)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    decimals = std::clamp(decimals, wholeSecondDecimals, mostDecimals);
    const std::int64_t unitsPerSecond = PowerOfTen(decimals - wholeSecondDecimals);
    const std::int64_t unitsPerMinute = 60 * unitsPerSecond;
    const std::int64_t unitsPerDegree = 60 * unitsPerMinute;

    // Rounding once, to the last decimal written, carries seconds into minutes and minutes into degrees.
    const auto units = static_cast<std::int64_t>(std::round(std::abs(degrees) * unitsPerDegree));
    const std::int64_t wholeDegrees = units / unitsPerDegree;
    const std::int64_t minutes = units % unitsPerDegree / unitsPerMinute;
    const std::int64_t seconds = units % unitsPerMinute;
    const std::int64_t digits = (wholeDegrees * 100 + minutes) * 100 * unitsPerSecond + seconds;
    return std::copysign(static_cast<double>(digits) / static_cast<double>(PowerOfTen(decimals)), degrees);
}

QString FormatAngleDms(double degrees)
{
    // Rounding once, to the last digit shown, lets it carry into the minutes and degrees.
    constexpr double ticksPerSecond = 10000;
    constexpr double ticksPerMinute = 60 * ticksPerSecond;
    constexpr double ticksPerDegree = 60 * ticksPerMinute;
    const double ticks = std::round((std::abs(degrees) + negligibleAngle) * ticksPerDegree);
    return platform::Format("{}{:03.0f}:{:02.0f}:{:07.4f}", degrees < 0 && ticks > 0 ? "-" : "",
                            std::floor(ticks / ticksPerDegree),
                            std::floor(std::fmod(ticks, ticksPerDegree) / ticksPerMinute),
                            std::fmod(ticks, ticksPerMinute) / ticksPerSecond);
}

} // namespace fieldcalc
