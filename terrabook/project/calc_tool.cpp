#include "terrabook/project/calc_tool.h"

#include "platform/format.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace terrabook {
namespace {

const char* SignOf(double value)
{
    return value < 0 ? "-" : "";
}

} // namespace

QString CCalcTool::FormatTime(std::int32_t time)
{
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    return platform::Format("{:04}/{:02}/{:02}-{:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                            local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

QString CCalcTool::FormatDuration(int seconds)
{
    return platform::Format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

QString CCalcTool::FormatAngle(double degrees, AngleFormat format)
{
    if (format != AngleFormat::Symbols && format != AngleFormat::Colons) {
        return platform::Format("{}{:.10f}", SignOf(degrees), std::abs(degrees));
    }
    double whole = 0;
    double minutes = 0;
    double seconds = 0;
    const double partOfDegree = std::modf(std::abs(degrees), &whole);
    const double partOfMinute = std::modf(partOfDegree * 60, &minutes);
    const double decimals = std::trunc(std::modf(partOfMinute * 60, &seconds) * 10000);
    const char* pattern = format == AngleFormat::Symbols ? "{}{:03.0f}°{:02.0f}′{:02.0f}.{:04.0f}″"
                                                         : "{}{:03.0f}:{:02.0f}:{:02.0f}.{:04.0f}";
    return platform::Format(fmt::runtime(pattern), SignOf(degrees), whole, minutes, seconds, decimals);
}

QString CCalcTool::FormatDegrees(double degrees)
{
    return platform::Format("{}{:.8f}°", SignOf(degrees), std::abs(degrees));
}

int CCalcTool::GetDistance(int x1, int y1, int x2, int y2)
{
    const double distance = std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
    return static_cast<int>(std::min<double>(distance, std::numeric_limits<int>::max()));
}

} // namespace terrabook
