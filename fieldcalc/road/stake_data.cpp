#include "fieldcalc/road/stake_data.h"

#include "platform/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fieldcalc {

namespace {

/// As `platform::FixedText`, which a long stake table would spend a third of its time in.
QString ChainageCode(double chainage)
{
    constexpr int decimals = 3;
    std::array<char, 512> text; // the largest double has 309 digits
    const auto written =
        std::to_chars(text.begin(), text.end(), chainage, std::chars_format::fixed, decimals);
    return QString::fromLatin1(text.data(), written.ptr - text.data());
}

} // namespace

StakeData MakeStake(const QString& name, double chainage, const Pose& pose)
{
    return {.name = name,
            .code = ChainageCode(chainage),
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
