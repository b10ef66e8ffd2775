#pragma once

#include <QSaveFile>
#include <QStringList>

#include <mutex>

namespace platform {

/// A file that replaces its target only when everything was written and is on the disk.
///
/// Failures are remembered, so a writer writes on and asks once, at `Commit`. Without a successful
/// `Commit` the target stays as it was.
///
/// The draft has no name while it is written, where the file system offers unnamed files. It gets one, the
/// target's with a dot and six letters or digits, for the moment between being linked into the folder and
/// replacing a target that exists, and for the whole write where the file system offers no unnamed files. A
/// process killed then leaves that draft beside the target, never in its place, and nothing removes it: its
/// name cannot tell it from a user's file, nor from the draft of a writer that still lives.
class OutputFile {
public:
    explicit OutputFile(const QString& path);

    void Write(QByteArrayView bytes);

    /// In code page 936; `WriteLine` adds CR LF.
    void WriteText(QStringView text);
    void WriteLine(QStringView text);

    [[nodiscard]] bool Commit();

    /// For stopping long work early.
    [[nodiscard]] bool Failed() const { return !error_.isEmpty(); }

    /// The system's reason for the first failure.
    [[nodiscard]] const QString& ErrorText() const { return error_; }

private:
    void Check(bool succeeded);

    QSaveFile file_;
    QString error_;
};

enum class NewFile {
    Written,
    Exists,  ///< and was left as it was
    Refused, ///< the folder takes no new file
    Failed,
};

/// Sees, while it lives, every file that an `OutputFile` or `WriteNewFile` puts in place in this process. It
/// is the seam by which tests learn that a file was written here, and so was on the disk before it replaced
/// its target.
class CommitWatch {
public:
    CommitWatch();
    ~CommitWatch();
    Q_DISABLE_COPY_MOVE(CommitWatch)

    /// Absolute, in the order of their commits.
    [[nodiscard]] QStringList Paths() const;

private:
    friend class OutputFile;
    friend NewFile WriteNewFile(const QString& path, QByteArrayView bytes, QString* error);

    /// To the watch that lives, if one does.
    static void Notify(const QString& path);
    void Note(const QString& path);

    mutable std::mutex mutex_;
    QStringList paths_;
    CommitWatch* previous_;
};

/// Puts the bytes in place as a new file, only where no file of that name is, once they are on the disk. Of
/// two processes that write one new file at once, the first to finish wins and the other learns `Exists`.
/// Its draft has no name where the file system offers unnamed files; elsewhere it is named as those of
/// `OutputFile`, with what that says of a kill. `error` gets the system's reason for a failure.
[[nodiscard]] NewFile WriteNewFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);

/// Whether this process may make a file in the folder. It leaves nothing there.
[[nodiscard]] bool CanMakeFileIn(const QString& folder);

/// Whole files through an `OutputFile`.
[[nodiscard]] bool WriteFile(const QString& path, QByteArrayView bytes);
[[nodiscard]] bool WriteLines(const QString& path, const QStringList& lines);

} // namespace platform
