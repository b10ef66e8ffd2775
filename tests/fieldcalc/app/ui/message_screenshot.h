#pragma once

#include "platform/desktop/native_prompts.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QTimer>

namespace fieldcalc {

/// When screenshots are asked for, shows a message that the program showed, with its caption and icon,
/// in the program's own box and saves its picture.
inline void ScreenshotMessage(const platform::Message& message, const QString& name)
{
    if (qEnvironmentVariable("SCREENSHOTS").isEmpty()) {
        return;
    }
    QTimer::singleShot(0, [name] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        support::Screenshot(*box, name);
        box->close();
    });
    platform::NativePrompts().Show(message);
}

} // namespace fieldcalc
