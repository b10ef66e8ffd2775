#pragma once

#include "platform/typed_number.h"

class QLineEdit;

/// The one way in which the programs refuse a typed number.
namespace platform {

/// Tells the user, then gives the edit the focus with its whole text selected, unless it was deleted
/// while the message was up.
void RefuseEntry(QLineEdit& edit, const QString& complaint);

/// Gives the edit the focus with its whole text selected.
void SelectForRetyping(QLineEdit& edit);

/// Stores the text of every cell editor that is open in a window of the program into its cell and
/// closes the editor, so that a command works on what was typed, however its button was pressed.
void StoreOpenEditors();

/// Whether the edit holds a number by the rule; if not, it is refused.
[[nodiscard]] bool CheckEntry(QLineEdit& edit, NumberRule rule = {});

} // namespace platform
