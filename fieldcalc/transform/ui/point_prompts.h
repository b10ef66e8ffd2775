#pragma once

#include <QString>

/// Messages that the dialogs with point lists share.
namespace fieldcalc {

/// Whether a name can stand in a file of comma-separated lines. If not, the user is told.
[[nodiscard]] bool CheckPointName(const QString& name);

void ShowReadFailure(const QString& path);
void ShowWriteFailure(const QString& path);

} // namespace fieldcalc
