#include "fieldcalc/transform/ui/parameter_units.h"

#include "fieldcalc/engine/dms.h"
#include "geodesy/angles.h"
#include "platform/numbers.h"

#include <cmath>

namespace fieldcalc {

NumberUnit ProjectionAngleUnit()
{
    // The cut also removes the guard digits of the conversion: 114° is 114, not 114.0000000037.
    constexpr double stepsPerUnit = 1e7;
    const auto show = [](double degrees) {
        return platform::NumberText(std::trunc(DegreesToDms(degrees) * stepsPerUnit) / stepsPerUnit);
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
