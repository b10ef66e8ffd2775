#pragma once

#include "platform/clock.h"
#include "platform/desktop_services.h"
#include "platform/prompts.h"

#include <QSettings>

/// What surrounds a running program. Each `main` installs the real thing (`NativeEnvironment`),
/// each test a scripted one. Until then the seams are their harmless base classes.
namespace platform {

/// Absolute, and ending in "/".
struct Folders {
    QString program; ///< holds the programs and their side files, such as "ellipsoid.elp"
    QString profile; ///< holds the user's settings
    QString desktop;
    QString home;    ///< also receives the files that have a fixed name and no other place
    QString runtime; ///< holds lock files
};

struct Environment {
    Folders folders;
    Prompts* prompts = nullptr;
    DesktopServices* desktop = nullptr;
    Clock* clock = nullptr;
};

/// Installs an environment for its own lifetime, which must cover that of any thread that uses it.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(Environment environment);
    ~ScopedEnvironment();
    Q_DISABLE_COPY_MOVE(ScopedEnvironment)

private:
    Environment previous_;
};

[[nodiscard]] const Folders& CurrentFolders();
[[nodiscard]] Prompts& CurrentPrompts();
[[nodiscard]] DesktopServices& CurrentDesktop();
[[nodiscard]] Clock& CurrentClock();

/// A program's stored settings, in the profile folder.
[[nodiscard]] QSettings OpenProfile(const QString& organisation, const QString& program);

} // namespace platform
