#pragma once

#include "platform/desktop_services.h"

namespace platform {

/// The services of a freedesktop.org desktop.
class NativeDesktop : public DesktopServices {
public:
    bool OpenFile(const QString& path) override;
    bool EditTextFile(const QString& path) override;
    bool OpenLink(const QString& url) override;
    bool StartProgram(const QString& name, const QStringList& arguments) override;
    bool Hibernate() override;
};

} // namespace platform
