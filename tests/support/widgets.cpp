#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace support {
namespace {

/// An exception must not pass through Qt's event loop.
void UseAndClose(QDialog& dialog, const std::function<void(QDialog&)>& use)
{
    const QPointer<QDialog> alive = &dialog;
    try {
        use(dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    if (alive && alive->isVisible()) {
        alive->QDialog::done(QDialog::Rejected);
    }
}

} // namespace

void Show(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(WaitUntil([&] { return window.isActiveWindow(); }));
}

void Click(const QWidget& window, const QString& buttonName)
{
    auto& button = Child<QAbstractButton>(window, buttonName);
    EXPECT_TRUE(button.isEnabled()) << buttonName.toStdString();
    button.click();
}

void Type(const QWidget& window, const QString& editName, const QString& text)
{
    auto& edit = Child<QLineEdit>(window, editName);
    EXPECT_TRUE(edit.isEnabled() && !edit.isReadOnly()) << editName.toStdString();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&edit, &press);
    }
}

void Choose(const QWidget& window, const QString& comboName, int index)
{
    auto& combo = Child<QComboBox>(window, comboName);
    EXPECT_TRUE(combo.isEnabled() && index < combo.count()) << comboName.toStdString();
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

QString TextIn(const QWidget& window, const QString& name)
{
    const QWidget& control = Child(window, name);
    for (const char* property : {"text", "plainText", "currentText"}) {
        if (const QVariant value = control.property(property); value.isValid()) {
            return value.toString();
        }
    }
    throw std::runtime_error("a control without text: " + name.toStdString());
}

void WithDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& use)
{
    const QWidget* outerDialog = QApplication::activeModalWidget();
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog != outerDialog) {
            poll.stop();
            opened = true;
            UseAndClose(*dialog, use);
        }
    });
    poll.start(1);
    open();
    EXPECT_TRUE(opened) << "no dialog opened";
}

bool WaitUntil(const std::function<bool()>& condition)
{
    constexpr int patienceMs = 30'000;
    return QTest::qWaitFor(condition, patienceMs);
}

void Screenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(window.grab().save(folder + u'/' + name + ".png"));
    }
}

} // namespace support
