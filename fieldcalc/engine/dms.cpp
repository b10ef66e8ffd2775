#include "fieldcalc/engine/dms.h"

#include "geodesy/angles.h"
#include "platform/dms_split.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fieldcalc {
namespace {

/// Two for the minutes and two for the seconds.
constexpr int wholeSecondDecimals = 4;

/// Four decimals of the seconds, as angles are shown.
constexpr int textDecimals = 8;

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
    return geodesy::Radians(DmsToDegrees(dms));
}

double DmsToDegrees(double dms)
{
    return platform::SplitDms(dms).Degrees();
}

std::optional<double> FiledDmsToDegrees(double dms)
{
    const platform::DmsSplit split = platform::SplitDms(dms);
    return split.IsFiledAngle() ? std::optional(split.Degrees()) : std::nullopt;
}

double RadiansToDms(double radians, int decimals)
{
    return DegreesToDms(geodesy::Degrees(radians), decimals);
}

double DegreesToDms(double degrees, int decimals)
{
    if (!(std::abs(degrees) < largestDegrees)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    decimals = std::clamp(decimals, wholeSecondDecimals, mostDecimals);
    const std::int64_t unitsPerSecond = PowerOfTen(decimals - wholeSecondDecimals);
    const std::int64_t unitsPerMinute = 60 * unitsPerSecond;
    const std::int64_t unitsPerDegree = 60 * unitsPerMinute;

    // Whole degrees and their fraction are exact parts of the value, and the fraction is rounded once, to
    // the last decimal written, as if its product had no error: that carries seconds into minutes and
    // minutes into degrees.
    const double magnitude = std::abs(degrees);
    const double whole = std::trunc(magnitude);
    const auto units = static_cast<std::int64_t>(whole) * unitsPerDegree +
                       static_cast<std::int64_t>(
                           platform::RoundedProduct(magnitude - whole, static_cast<double>(unitsPerDegree)));
    if (units == 0) {
        return 0; // not -0, which would print with a sign
    }
    const std::int64_t wholeDegrees = units / unitsPerDegree;
    const std::int64_t minutes = units % unitsPerDegree / unitsPerMinute;
    const std::int64_t seconds = units % unitsPerMinute;
    const std::int64_t digits = (wholeDegrees * 100 + minutes) * 100 * unitsPerSecond + seconds;
    return std::copysign(static_cast<double>(digits) / static_cast<double>(PowerOfTen(decimals)), degrees);
}

QString FormatAngleDms(double degrees)
{
    const double dms = DegreesToDms(degrees, textDecimals);
    if (!std::isfinite(dms)) {
        return platform::NumberText(degrees);
    }
    const platform::DmsSplit split = platform::SplitDms(dms);
    constexpr double unitsPerSecond = platform::DmsSplit::unitsPerSecond;
    return platform::Format("{}{:03.0f}:{:02d}:{:07.4f}", split.negative ? "-" : "", split.degrees,
                            split.minutes, static_cast<double>(split.secondsUnits) / unitsPerSecond);
}

} // namespace fieldcalc
