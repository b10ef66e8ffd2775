#pragma once

#include <QPushButton>

#include <functional>

namespace fieldcalc {

/// A push button that runs an action, guarded as a command is. It does not take Enter away from the
/// dialog's default button.
[[nodiscard]] QPushButton* NewButton(const QString& text, const QString& name, std::function<void()> action,
                                     QWidget* parent = nullptr);

} // namespace fieldcalc
