#include "platform/output_file.h"

#include "platform/cp936.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<CommitWatch*> watch = nullptr;

/// Closes its descriptor, and removes the draft's name unless it was let go.
class Draft {
public:
    Draft(const QByteArray& folder, const QByteArray& target)
    {
        descriptor_ = open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            name_ = target + ".XXXXXX";
            descriptor_ = mkostemp(name_.data(), O_CLOEXEC);
            if (descriptor_ >= 0) {
                const mode_t mask = umask(0);
                umask(mask);
                fchmod(descriptor_, 0666 & ~mask);
            } else {
                name_.clear();
            }
        }
    }
    ~Draft()
    {
        if (!name_.isEmpty()) {
            unlink(name_.constData());
        }
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    Q_DISABLE_COPY_MOVE(Draft)

    [[nodiscard]] bool IsOpen() const { return descriptor_ >= 0; }

    bool Write(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            const ssize_t written = write(descriptor_, bytes.data(), static_cast<std::size_t>(bytes.size()));
            if (written < 0 && errno != EINTR) {
                return false;
            }
            bytes = bytes.sliced(std::max<ssize_t>(written, 0));
        }
        return fdatasync(descriptor_) == 0;
    }

    /// Fails with EEXIST where the target is.
    bool LinkAs(const QByteArray& target)
    {
        if (name_.isEmpty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
            return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0;
        }
        return link(name_.constData(), target.constData()) == 0;
    }

private:
    int descriptor_ = -1;
    QByteArray name_;
};

} // namespace

CommitWatch::CommitWatch() : previous_(watch.exchange(this)) {}

CommitWatch::~CommitWatch()
{
    watch = previous_;
}

QStringList CommitWatch::Paths() const
{
    const std::scoped_lock lock(mutex_);
    return paths_;
}

void CommitWatch::Notify(const QString& path)
{
    if (CommitWatch* const watching = watch; watching != nullptr) {
        watching->Note(path);
    }
}

void CommitWatch::Note(const QString& path)
{
    const std::scoped_lock lock(mutex_);
    paths_.append(path);
}

OutputFile::OutputFile(const QString& path) : file_(path)
{
    Check(file_.open(QIODevice::WriteOnly));
}

void OutputFile::Write(QByteArrayView bytes)
{
    if (!Failed() && !bytes.isEmpty()) {
        Check(file_.write(bytes.data(), bytes.size()) == bytes.size());
    }
}

void OutputFile::WriteText(QStringView text)
{
    Write(EncodeCp936(text));
}

void OutputFile::WriteLine(QStringView text)
{
    Write(EncodeCp936(text).append("\r\n"));
}

bool OutputFile::Commit()
{
    // QSaveFile::commit overlooks a failure to write its last buffer, and would install a short file.
    if (!Failed()) {
        Check(file_.flush());
    }
    if (!Failed()) {
        Check(file_.commit());
    }
    if (!Failed()) {
        CommitWatch::Notify(QFileInfo(file_.fileName()).absoluteFilePath());
    }
    return !Failed();
}

void OutputFile::Check(bool succeeded)
{
    if (!succeeded) {
        error_ = file_.errorString();
    }
}

NewFile WriteNewFile(const QString& path, QByteArrayView bytes, QString* error)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    Draft draft(folder, target);
    const auto failed = [&] {
        if (error != nullptr) {
            *error = qt_error_string(errno);
        }
        return NewFile::Failed;
    };
    if (!draft.IsOpen()) {
        return errno == EACCES || errno == EPERM || errno == EROFS ? NewFile::Refused : failed();
    }
    if (!draft.Write(bytes)) {
        return failed();
    }
    if (!draft.LinkAs(target)) {
        return errno == EEXIST ? NewFile::Exists : failed();
    }
    SyncFolder(info.absolutePath());
    CommitWatch::Notify(info.absoluteFilePath());
    return NewFile::Written;
}

bool CanMakeFileIn(const QString& folder)
{
    const QByteArray name = QFile::encodeName(QFileInfo(folder).absoluteFilePath());
    return Draft(name, name + "/.draft").IsOpen();
}

bool WriteFile(const QString& path, QByteArrayView bytes)
{
    OutputFile file(path);
    file.Write(bytes);
    return file.Commit();
}

bool WriteLines(const QString& path, const QStringList& lines)
{
    OutputFile file(path);
    for (const QString& line : lines) {
        file.WriteLine(line);
    }
    return file.Commit();
}

} // namespace platform
