#pragma once

#include "platform/desktop/native_desktop.h"
#include "platform/desktop/native_prompts.h"
#include "platform/environment.h"

namespace platform {

/// The real folders, prompts, desktop and clock, with Qt's standard texts in Chinese.
/// Only a program's `main` makes one, right after its QApplication.
class NativeEnvironment {
public:
    NativeEnvironment();

private:
    class SettableClock : public Clock {
    public:
        bool SetSystemTime(const QDateTime& time) override;
    };

    NativePrompts prompts_;
    NativeDesktop desktop_;
    SettableClock clock_;
    ScopedEnvironment installed_;
};

} // namespace platform
