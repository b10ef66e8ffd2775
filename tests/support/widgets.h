#pragma once

#include <QDialog>

#include <functional>
#include <stdexcept>

/// Working a window as a user does. Controls are found by their object names.
namespace support {

/// A missing control ends the test.
template <typename Control = QWidget>
[[nodiscard]] Control& Child(const QObject& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        throw std::runtime_error("no such control: " + name.toStdString());
    }
    return *control;
}

/// Shows a window and waits until it has the keyboard.
void Show(QWidget& window);

/// These fail the test when the control is disabled, or read-only.
void Click(const QWidget& window, const QString& buttonName);
void Type(const QWidget& window, const QString& editName, const QString& text);
void Choose(const QWidget& window, const QString& comboName, int index);

/// The text of a line edit, text edit, label, combo box or button.
[[nodiscard]] QString TextIn(const QWidget& window, const QString& name);

/// Calls `open`, which must run a modal dialog, and `use` while that dialog is up. A dialog that `use`
/// leaves open is cancelled. Calls may nest.
void WithDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& use);

/// Runs the event loop until the condition holds; false when it still does not after half a minute.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// Saves `<name>.png` in the folder that the environment variable SCREENSHOTS names, if it is set.
void Screenshot(QWidget& window, const QString& name);

} // namespace support
