#pragma once

#include <cstdint>

namespace platform {

/// A dd.mmss number taken apart as it prints with ten decimals, the way angles are typed, shown and
/// written: 30.99999999996 prints as 31.0000000000 and is 31°, and 30.5960000000 has 60″. Every reader of
/// dd.mmss and the rule for typed angles go by it, so that a text reads as the angle it shows.
struct DmsSplit {
    static constexpr int decimals = 10;
    static constexpr std::int64_t unitsPerSecond = 1'000'000; ///< the last decimal is a millionth of one

    bool negative = false;         ///< and not 0 at ten decimals
    double degrees = 0;            ///< whole
    int minutes = 0;               ///< the first two decimals, 0 to 99
    std::int64_t secondsUnits = 0; ///< the other eight, 0 to 99'999'999

    /// Whether the minutes and the seconds are below 60, as a typed angle must be.
    [[nodiscard]] bool IsAngle() const;

    /// Whether a file may hold it: as a typed angle, or with exactly 60″, or 60′ and no seconds, as
    /// another program's rounding writes them. Minutes or seconds past 60, or 60′ with seconds, are no
    /// angle.
    [[nodiscard]] bool IsFiledAngle() const;

    /// Degrees, minutes and seconds as decimal degrees, with 60 minutes or seconds carried as they are
    /// read in files: degrees + minutes / 60 + seconds / 3600,
    /// rounded once below two million degrees.
    [[nodiscard]] double Degrees() const;
};

/// A value that is not finite is all degrees, and so stays itself.
[[nodiscard]] DmsSplit SplitDms(double dms);

} // namespace platform
