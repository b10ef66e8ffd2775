#include "terrabook/settings/recent_files.h"

#include "platform/environment.h"

#include <QFileInfo>

namespace terrabook {
namespace {

constexpr char key[] = "RecentFiles";

QSettings Profile()
{
    return platform::OpenProfile("TOVARGNSS", "Terrabook");
}

} // namespace

QStringList RecentFiles()
{
    return Profile().value(key).toStringList().mid(0, mostRecentFiles);
}

void AddRecentFile(const QString& path)
{
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolutePath);
    files.prepend(absolutePath);
    Profile().setValue(key, files.mid(0, mostRecentFiles));
}

} // namespace terrabook
