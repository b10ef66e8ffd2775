#include "fieldcalc/engine/dms.h"

#include "geodesy/angles.h"
#include "platform/format.h"

#include <cmath>

namespace fieldcalc {
namespace {

constexpr double guard = 1e-8;
constexpr double negligibleAngle = 1e-9;

} // namespace

double DmsToRadians(double dms)
{
    if (std::abs(dms) <= negligibleAngle) {
        return 0;
    }
    double degrees = 0;
    double minutes = 0;
    const double degreeRest = std::modf(std::abs(dms), &degrees);
    const double minuteRest = std::modf(degreeRest * 100 + guard, &minutes);
    const double seconds = minuteRest * 100 + guard;
    return std::copysign(geodesy::Radians(degrees + minutes / 60 + seconds / 3600), dms);
}

double DmsToDegrees(double dms)
{
    return geodesy::Degrees(DmsToRadians(dms));
}

double RadiansToDms(double radians)
{
    if (std::abs(radians) <= negligibleAngle) {
        return 0;
    }
    double degrees = 0;
    double minutes = 0;
    const double degreeRest = std::modf(geodesy::Degrees(std::abs(radians)) + guard, &degrees);
    const double minuteRest = std::modf(degreeRest * 60 + guard, &minutes);
    double seconds = minuteRest * 60 + guard;

    if (seconds - std::trunc(seconds) >= 0.999999) {
        seconds = std::ceil(seconds);
    }
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes = 0;
        ++degrees;
    }
    const double dms = seconds * 0.0001 + minutes * 0.01 + degrees;
    return std::copysign(std::round(dms * 1e10) / 1e10, radians);
}

double DegreesToDms(double degrees)
{
    return RadiansToDms(geodesy::Radians(degrees));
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
