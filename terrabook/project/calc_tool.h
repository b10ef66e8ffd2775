#pragma once

#include "terrabook/settings/units.h"

#include <QString>

#include <cstdint>

namespace terrabook {

/// Times and angles as the side bars and the exports show them.
class CCalcTool {
public:
    /// Seconds since 1970 as local time: "2013/10/30-08:15:00".
    [[nodiscard]] static QString FormatTime(std::int32_t time);

    /// "01:02:05".
    [[nodiscard]] static QString FormatDuration(int seconds);

    /// "022°07′24.4444″", "022:07:24.4444" or "22.1234567890". Seconds are cut, not rounded.
    [[nodiscard]] static QString FormatAngle(double degrees, AngleFormat format);

    /// "22.12345679°".
    [[nodiscard]] static QString FormatDegrees(double degrees);

    /// In whole pixels, rounded down.
    [[nodiscard]] static int GetDistance(int x1, int y1, int x2, int y2);
};

} // namespace terrabook
