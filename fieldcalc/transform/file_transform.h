#pragma once

#include "fieldcalc/transform/point_transform.h"
#include "fieldcalc/transform/record_layout.h"
#include "platform/progress.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace fieldcalc {

struct FileTransformResult {
    enum class Outcome {
        Written,         ///< the result holds every line that was not skipped
        Failed,          ///< refused, not read, not written, or no line was a point
        NoFormats,       ///< the format list is empty
        BadSourceFormat, ///< it lacks a coordinate of the source type
        BadTargetFormat,
    };

    Outcome outcome = Outcome::Failed;
    std::optional<TransformRefusal> refusal{};

    /// Lines that are no point, or whose point cannot be transformed. Empty lines are not among them.
    SkippedLines skipped{};

    int threadCount = 0; ///< that transformed the lines
};

/// Transforms a point file by the workspace's choices and formats, in memory that does not grow with it.
/// Unless the outcome is `Written`, no file has changed. Blocks of lines are transformed on `threadCount`
/// threads, or with 0 on as many as the machine has up to 8, and written in their order: the result is
/// the same on any number. The progress is reported on the calling thread.
[[nodiscard]] FileTransformResult TransformFile(const Workspace& workspace, const QString& sourcePath,
                                                const QString& resultPath,
                                                const platform::PercentCallback& progress = {},
                                                int threadCount = 0);

} // namespace fieldcalc
