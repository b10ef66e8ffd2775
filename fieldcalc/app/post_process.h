#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/transform/record_layout.h"

#include <QString>

#include <vector>

namespace fieldcalc {

struct PostProcessFiles {
    QString rtk;     ///< what the receiver recorded
    QString library; ///< control points (*.cot)
    QString result;
};

struct PostProcessResult {
    enum class Outcome {
        Written,
        NoPoints,
        ResultIsInput,
        RtkUnreadable,
        LibraryUnreadable,
        ControlPointRefused,    ///< one that is in use cannot be projected
        ControlPointNotNumeric, ///< of one that is in use, a coordinate holds more than a number
        BeyondZone,             ///< a control point in use lies beyond the reach of the projection
        Degenerate,             ///< the control points coincide or lie on a line
        NotWritten,
    };

    Outcome outcome = Outcome::Written;

    /// Lines without a position that can be transformed, read as the file transform reads them; offset
    /// lines of an unknown kind, which are no point; and lines whose antenna height, or an offset field
    /// that their kind uses, holds more than a number.
    SkippedLines skipped{};

    /// For `BeyondZone`: the control point's distance from the central meridian, degrees.
    double zoneDistance = 0;
};

/// Turns an RTK file into grid coordinates: by the job's chain without its seven parameters, calibrated on
/// the library's points. Offset and averaged points are resolved. Unless the outcome is `Written`, no
/// file has changed.
[[nodiscard]] PostProcessResult PostProcess(const JobParameter& job, const PostProcessFiles& files);

} // namespace fieldcalc
