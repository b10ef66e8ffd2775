#include "platform/desktop/native_environment.h"

#include "platform/desktop/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <clocale>
#include <ctime>

namespace platform {
namespace {

QString WithSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString ExistingFolderOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return WithSlash(QFileInfo(folder).isDir() ? folder : QDir::homePath());
}

Folders UserFolders()
{
    return {
        .program = WithSlash(QCoreApplication::applicationDirPath()),
        .profile = WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
        .desktop = ExistingFolderOrHome(QStandardPaths::DesktopLocation),
        .home = WithSlash(QDir::homePath()),
        .runtime = ExistingFolderOrHome(QStandardPaths::RuntimeLocation),
    };
}

} // namespace

NativeEnvironment::NativeEnvironment() : installed_({UserFolders(), &prompts_, &desktop_, &clock_})
{
    std::setlocale(LC_NUMERIC, "C"); // for the C libraries that print numbers into files
    SetStandardTextLanguage(Language::Chinese);
}

bool NativeEnvironment::SettableClock::SetSystemTime(const QDateTime& time)
{
    const timespec value{.tv_sec = time.toSecsSinceEpoch(), .tv_nsec = time.time().msec() * 1'000'000L};
    return time.isValid() && clock_settime(CLOCK_REALTIME, &value) == 0;
}

} // namespace platform
