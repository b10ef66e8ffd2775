#include "fieldcalc/road/stake_data.h"

#include "platform/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace fieldcalc {

namespace {

/// As `platform::FixedText`, which a long stake table would spend a third of its time in.
void SetChainageCode(QString& code, double chainage)
{
    constexpr int decimals = 3;
    std::array<char, 512> text; // the largest double has 309 digits
    const auto written =
        std::to_chars(text.begin(), text.end(), chainage, std::chars_format::fixed, decimals);
    code = QLatin1StringView(text.data(), written.ptr);
}

} // namespace

StakeData MakeStake(const QString& name, double chainage, const Pose& pose)
{
    StakeData stake{.name = name, .chainage = chainage, .point = pose.point, .azimuth = pose.azimuth};
    SetChainageCode(stake.code, chainage);
    return stake;
}

StakeData NumberedStake(std::size_t number, double chainage, const Pose& pose)
{
    std::array<char, std::numeric_limits<std::size_t>::digits10 + 1> name;
    const auto written = std::to_chars(name.begin(), name.end(), number);
    StakeData stake{.name = QLatin1StringView(name.data(), written.ptr),
                    .chainage = chainage,
                    .point = pose.point,
                    .azimuth = pose.azimuth};
    SetChainageCode(stake.code, chainage);
    return stake;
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
