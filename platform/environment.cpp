#include "platform/environment.h"

#include <QDir>

#include <utility>

namespace platform {

/// Exported, because Cartoview and its host each carry a copy of this library: the dynamic linker
/// makes both use one copy of this function, and so one environment.
[[gnu::visibility("default"), gnu::noinline]] Environment& InstalledEnvironment()
{
    static Prompts prompts;
    static DesktopServices desktop;
    static Clock clock;
    static const QString folder = QDir::tempPath() + u'/';
    static Environment environment{{folder, folder, folder, folder, folder}, &prompts, &desktop, &clock};
    return environment;
}

ScopedEnvironment::ScopedEnvironment(Environment environment)
    : previous_(std::exchange(InstalledEnvironment(), std::move(environment)))
{
}

ScopedEnvironment::~ScopedEnvironment()
{
    InstalledEnvironment() = std::move(previous_);
}

const Folders& CurrentFolders()
{
    return InstalledEnvironment().folders;
}

Prompts& CurrentPrompts()
{
    return *InstalledEnvironment().prompts;
}

DesktopServices& CurrentDesktop()
{
    return *InstalledEnvironment().desktop;
}

Clock& CurrentClock()
{
    return *InstalledEnvironment().clock;
}

QSettings OpenProfile(const QString& organisation, const QString& program)
{
    return {CurrentFolders().profile + organisation + u'/' + program + ".conf", QSettings::IniFormat};
}

} // namespace platform
