#include "platform/typed_number.h"

#include "platform/numbers.h"

#include <cmath>
#include <cstdint>

namespace platform {
namespace {

/// 30.5960000000 counts as 60 seconds, as it would be printed.
bool IsDms(double value)
{
    constexpr double unitsPerDegree = 1e10;
    constexpr std::int64_t unitsPerMinute = 100'000'000; // 0.01 of the dd.mmss number
    constexpr std::int64_t unitsPerSecond = 1'000'000;   // 0.0001
    constexpr std::int64_t sixty = 60;
    const double magnitude = std::abs(value);
    const std::int64_t units = std::llround((magnitude - std::floor(magnitude)) * unitsPerDegree);
    const std::int64_t minutes = units / unitsPerMinute;
    const std::int64_t seconds = units % unitsPerMinute / unitsPerSecond;
    return (minutes < sixty || units == static_cast<std::int64_t>(unitsPerDegree)) && seconds < sixty;
}

} // namespace

QString NumberComplaint(const QString& text, NumberRule rule)
{
    if (rule.mayBeEmpty && text.trimmed().isEmpty()) {
        return {};
    }
    const std::optional<double> number = ParseNumber(text);
    if (!number) {
        return "请输入一个数字!";
    }
    if (rule.dms && !IsDms(*number)) {
        return "度分秒格式错误!";
    }
    return {};
}

} // namespace platform
