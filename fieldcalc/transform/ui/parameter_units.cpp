#include "fieldcalc/transform/ui/parameter_units.h"

#include "fieldcalc/engine/dms.h"
#include "geodesy/angles.h"
#include "platform/numbers.h"

#include <cmath>

namespace fieldcalc {

NumberUnit ProjectionAngleUnit()
{
    // Ten decimals cut to seven, on their digits: a double a hair below 114.1234568 still shows it.
    constexpr double tenDecimals = 1e10;
    constexpr double cutDigits = 1000;
    constexpr double sevenDecimals = 1e7;
    const auto show = [](double degrees) {
        const double digits = std::round(DegreesToDms(degrees) * tenDecimals);
        return platform::NumberText(std::trunc(digits / cutDigits) / sevenDecimals);
    };
    return {.show = show, .take = DmsToDegrees, .rule = dmsRule};
}

NumberUnit DmsRotationUnit()
{
    return {.show = [](double radians) { return platform::FixedText(RadiansToDms(radians), 10); },
            .take = DmsToRadians,
            .rule = dmsRule};
}

NumberUnit SecondsRotationUnit()
{
    constexpr double second = geodesy::Radians(1.0 / 3600);
    return {.show = [](double radians) { return platform::FixedText(radians / second, 6); },
            .take = [](double seconds) { return seconds * second; }};
}

NumberUnit PpmUnit()
{
    constexpr double million = 1e6;
    return {.show = [](double ratio) { return platform::NumberText(ratio * million); },
            .take = [](double ppm) { return ppm / million; }};
}

} // namespace fieldcalc
