#include "usbferry/copy_file.h"

#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/format.h"

#include <QFile>
#include <QFileInfo>

namespace usbferry {
namespace {

QString SafeFileName(const QByteArray& usbName)
{
    QString name = platform::DecodeCp936(usbName);
    name.replace(u'/', u'_').replace(u'\\', u'_');
    return name == u"." || name == u".." ? "_" : name;
}

bool IsOnDisk(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

} // namespace

QString FreeTargetPath(const QString& folder, const QByteArray& usbName, const QSet<QString>& reserved)
{
    // Not QDir::filePath, to which a name that begins with ':' is an absolute path.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    const QString name = SafeFileName(usbName);
    const qsizetype stemSize = name.contains(u'.') ? name.lastIndexOf(u'.') : name.size();

    QString path = prefix + name;
    for (int number = 1; reserved.contains(path) || IsOnDisk(path); ++number) {
        path = platform::Format("{}{}({}){}", prefix, name.first(stemSize), number, name.sliced(stemSize));
    }
    return path;
}

CopyFile::CopyFile(QString path) : path_(std::move(path))
{
    QFile placeholder(path_);
    holdsName_ = placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!holdsName_) {
        creationError_ = placeholder.errorString();
    }
    Restart();
}

CopyFile::~CopyFile()
{
    if (holdsName_) {
        QFile::remove(path_);
    }
}

void CopyFile::Restart()
{
    size_ = 0;
    if (holdsName_) {
        output_.emplace(path_);
    }
}

void CopyFile::Write(QByteArrayView bytes)
{
    if (output_) {
        output_->Write(bytes);
        size_ += bytes.size();
    }
}

bool CopyFile::Commit()
{
    if (!output_ || !output_->Commit()) {
        return false;
    }
    holdsName_ = false;
    platform::SyncFolder(platform::FolderOf(path_));
    return true;
}

QString CopyFile::ErrorText() const
{
    const QString& reason = output_ ? output_->ErrorText() : creationError_;
    return reason.isEmpty() ? QString() : path_ + ": " + reason;
}

} // namespace usbferry
