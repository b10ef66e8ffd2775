#include "platform/dms_split.h"

#include "platform/numbers.h"

#include <cmath>

namespace platform {
namespace {

constexpr std::int64_t unitsPerMinute = 100 * DmsSplit::unitsPerSecond;
constexpr std::int64_t unitsPerDegree = 100 * unitsPerMinute;
constexpr int sixty = 60;

} // namespace

bool DmsSplit::IsAngle() const
{
    return minutes < sixty && secondsUnits < sixty * unitsPerSecond;
}

bool DmsSplit::IsFiledAngle() const
{
    constexpr std::int64_t sixtySeconds = sixty * unitsPerSecond;
    return (minutes < sixty && secondsUnits <= sixtySeconds) || (minutes == sixty && secondsUnits == 0);
}

double DmsSplit::Degrees() const
{
    constexpr std::int64_t arcUnitsPerMinute = sixty * unitsPerSecond;
    constexpr double arcUnitsPerDegree = sixty * arcUnitsPerMinute;
    constexpr double exactDegrees = 2e6; // below it the count of units fits a double exactly
    const auto fraction = static_cast<double>(minutes * arcUnitsPerMinute + secondsUnits);
    const double value = degrees < exactDegrees ? (degrees * arcUnitsPerDegree + fraction) / arcUnitsPerDegree
                                                : degrees + fraction / arcUnitsPerDegree;
    return negative ? -value : value;
}

DmsSplit SplitDms(double dms)
{
    // The whole degrees and the fraction are exact parts of the value, so rounding the fraction alone to
    // ten decimals rounds the whole as printing does: the parity of a unit is that of the fraction's.
    const double magnitude = std::abs(dms);
    if (!std::isfinite(magnitude)) {
        return {.negative = std::signbit(dms), .degrees = magnitude};
    }
    double degrees = std::trunc(magnitude);
    auto units = static_cast<std::int64_t>(RoundedProduct(magnitude - degrees, unitsPerDegree));
    if (units == unitsPerDegree) {
        units = 0;
        degrees += 1;
    }
    return {.negative = std::signbit(dms) && (degrees > 0 || units > 0),
            .degrees = degrees,
            .minutes = static_cast<int>(units / unitsPerMinute),
            .secondsUnits = units % unitsPerMinute};
}

} // namespace platform
