#include "tests/support/sandbox.h"

#include "platform/cp936.h"
#include "platform/files.h"
#include "tests/support/source_tree.h"

#include <QDir>

namespace support {
namespace {

QString MakeFolder(const QTemporaryDir& root, const QString& name)
{
    EXPECT_TRUE(QDir(root.path()).mkpath(name));
    return root.filePath(name) + u'/';
}

platform::Folders MakeFolders(const QTemporaryDir& root)
{
    return {MakeFolder(root, "program"), MakeFolder(root, "profile"), MakeFolder(root, "desktop"),
            MakeFolder(root, "home"), MakeFolder(root, "runtime")};
}

} // namespace

Sandbox::Sandbox() : environment_({MakeFolders(root_), &prompts, &desktop, &clock})
{
    MakeFolder(root_, "files");
}

QString Sandbox::Path(const QString& name) const
{
    return root_.filePath("files/" + name);
}

QString Sandbox::Write(const QString& name, QByteArrayView bytes) const
{
    QFile file(Path(name));
    QDir().mkpath(platform::FolderOf(file.fileName()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes.toByteArray()) == bytes.size());
    return file.fileName();
}

QString Sandbox::WriteText(const QString& name, const QString& text) const
{
    return Write(name, platform::EncodeCp936(text));
}

QString Sandbox::CopyFromSource(const QString& relativePath) const
{
    return Write(QFileInfo(relativePath).fileName(), BytesOf(SourcePath(relativePath)));
}

QByteArray BytesOf(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::ReadFile(path);
    EXPECT_TRUE(bytes) << "cannot read " << path.toStdString();
    return bytes.value_or(QByteArray());
}

QString TextOf(const QString& path)
{
    return platform::DecodeCp936(BytesOf(path));
}

FullDisk::FullDisk(qint64 largestFileSize) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &previousLimit_);
    const rlimit limit{static_cast<rlim_t>(largestFileSize), previousLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &previousLimit_);
    std::signal(SIGXFSZ, previousHandler_);
}

} // namespace support
