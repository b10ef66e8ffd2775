#pragma once

#include <QStringList>

namespace platform {

/// The seam for reaching other programs and the machine. Nothing goes through a shell and nothing
/// is waited for. Every call says whether the request was taken; this base class takes none.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    /// In the program that the desktop has for the file's kind.
    virtual bool OpenFile(const QString& /*path*/) { return false; }

    /// In the desktop's text editor, whatever the file's extension.
    virtual bool EditTextFile(const QString& /*path*/) { return false; }

    virtual bool OpenLink(const QString& /*url*/) { return false; }

    /// The program of that name in the program folder, else on the PATH.
    virtual bool StartProgram(const QString& /*name*/, const QStringList& /*arguments*/) { return false; }

    virtual bool Hibernate() { return false; }
};

} // namespace platform
