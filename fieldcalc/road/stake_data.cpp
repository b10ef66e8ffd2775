#include "fieldcalc/road/stake_data.h"

#include "platform/numbers.h"

#include <cmath>

namespace fieldcalc {

StakeData MakeStake(const QString& name, double chainage, const Pose& pose)
{
    return {.name = name,
            .code = platform::FixedText(chainage, 3),
            .chainage = chainage,
            .point = pose.point,
            .azimuth = pose.azimuth};
}

bool IsStakeable(double chainage)
{
    constexpr double maxChainage = 1e10;
    return std::abs(chainage) <= maxChainage;
}

bool IsUsableInterval(double interval, double roadLength)
{
    constexpr double minInterval = 0.001; // stakes are labelled to the millimetre
    constexpr double maxStakes = 1e6;
    return std::isfinite(interval) && interval >= minInterval && roadLength / interval <= maxStakes;
}

double RoundedChainage(double chainage, double interval)
{
    constexpr double roundingNoise = 1e-9;
    const double unit = interval < 1 ? interval : std::trunc(interval);
    return std::floor((chainage + roundingNoise) / unit) * unit;
}

} // namespace fieldcalc
