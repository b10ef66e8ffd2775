#pragma once

#include <QString>

/// Messages that the dialogs with point lists share.
namespace fieldcalc {

/// Whether a text would not stay one field in a file of comma-separated lines.
[[nodiscard]] bool BreaksField(const QString& text);

/// Whether a name can stand in such a file. If not, the user is told.
[[nodiscard]] bool CheckPointName(const QString& name);

void ShowSaved();
void ShowReadFailure(const QString& path);
void ShowWriteFailure(const QString& path);

} // namespace fieldcalc
