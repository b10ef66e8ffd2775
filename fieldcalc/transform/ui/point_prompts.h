#pragma once

#include "fieldcalc/transform/record_layout.h"

#include <QString>

/// Messages that the dialogs with point lists share.
namespace fieldcalc {

/// Whether a text would not stay one field in a file of comma-separated lines.
[[nodiscard]] bool BreaksField(const QString& text);

/// Whether a name can stand in such a file. If not, the user is told.
[[nodiscard]] bool CheckPointName(const QString& name);

/// "已跳过3行(非点位1行,度分秒格式错误2行),行号: 2, 5, 9", for every reader of point files alike.
[[nodiscard]] QString SkippedPointsText(const SkippedLines& skipped);

void ShowSaved();
void ShowReadFailure(const QString& path);
void ShowWriteFailure(const QString& path);

} // namespace fieldcalc
