#pragma once

#include <QString>

#include <optional>

class QDialog;
class QLayout;
class QLineEdit;
class QWidget;

/// What Terrabook's dialogs and pages have in common.
namespace terrabook {

/// With dark text, whatever the desktop's theme.
void UseWhiteBackground(QWidget& widget);

[[nodiscard]] QLineEdit* NewEdit(const char* name, const QString& text = {});

/// The buttons "ok" and "cancel", which accept and reject the dialog.
[[nodiscard]] QLayout* NewOkCancelRow(QDialog& dialog, const QString& okText = "确定");

/// Tells the user what is wrong with a field, and selects its text for another try.
void Refuse(QLineEdit& edit, const QString& complaint);

/// The field's number. Anything else is refused.
[[nodiscard]] std::optional<double> ReadNumber(QLineEdit& edit);

} // namespace terrabook
