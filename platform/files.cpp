#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace platform {

std::optional<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) {
        return std::nullopt;
    }
    return bytes;
}

bool HasExtension(const QString& path, QStringView extension)
{
    return extension.compare(QFileInfo(path).suffix(), Qt::CaseInsensitive) == 0;
}

QString WithoutExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? path.left(dot) : path;
}

QString WithExtension(const QString& path, QStringView extension)
{
    return WithoutExtension(path) + u'.' + extension.toString();
}

std::optional<QString> FindIgnoringCase(const QString& path)
{
    if (QFileInfo::exists(path)) {
        return path;
    }
    const QString folder = path.left(path.lastIndexOf(u'/') + 1);
    const QString wanted = path.mid(folder.size());
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden, QDir::Name)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return folder + name;
        }
    }
    return std::nullopt;
}

std::optional<QString> FindCompanion(const QString& path, QStringView extension)
{
    return FindIgnoringCase(WithExtension(path, extension));
}

bool IsSameFile(const QString& first, const QString& second)
{
    std::error_code ignored;
    return std::filesystem::equivalent(QFile::encodeName(first).constData(),
                                       QFile::encodeName(second).constData(), ignored);
}

QString FolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void SyncFolder(const QString& folder)
{
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace platform
