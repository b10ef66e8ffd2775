#pragma once

#include <QString>

#include <span>

namespace fieldcalc {

/// One reason for which lines of a file were left out, and how many were.
struct SkipReason {
    QString name;
    qint64 count = 0;
};

/// How many lines of a file were left out, for which reasons, with the numbers of the first of them:
/// "已跳过3行(非点位1行,数字格式错误2行),行号: 2, 5, 9". A reason without lines is not named.
[[nodiscard]] QString SkippedLinesText(qint64 count, std::span<const qint64> firstLines,
                                       std::span<const SkipReason> reasons = {});

} // namespace fieldcalc
