#pragma once

#include "fieldcalc/transform/record_layout.h"

#include <QString>

namespace fieldcalc {

enum class ConversionFault {
    None,
    Unreadable, ///< the source cannot be read
    Malformed,  ///< the source does not hold what its kind of file holds
    Unwritable, ///< the target cannot be written
    OwnSource,  ///< the target would replace the source
    BeyondZone, ///< a point lies beyond the reach of the job's Gauss-Krüger projection
};

/// How the conversion of one file into another ended. True when it succeeded; otherwise an earlier
/// target is untouched.
struct [[nodiscard]] ConversionResult {
    ConversionFault fault = ConversionFault::None;
    QString path{};          ///< of the file at fault, if any
    double zoneDistance = 0; ///< for `BeyondZone`: the point's distance from the central meridian, degrees
    SkippedLines skipped{};  ///< lines of the source that gave no point, told beside the success

    /// Success, or else `Unwritable`: `return ConversionResult::OfWriting(file.Commit(), target)`.
    static ConversionResult OfWriting(bool written, const QString& target);

    explicit operator bool() const { return fault == ConversionFault::None; }

    /// For the user; empty on success.
    [[nodiscard]] QString Message() const;
};

} // namespace fieldcalc
