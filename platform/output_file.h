#pragma once

#include <QSaveFile>
#include <QStringList>

#include <mutex>

namespace platform {

/// A file that replaces its target only when everything was written and is on the disk.
///
/// Failures are remembered, so a writer writes on and asks once, at `Commit`. Without a successful
/// `Commit` the target stays as it was and nothing is left beside it.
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

/// Sees, while it lives, every file that an `OutputFile` puts in place in this process. It is the seam by
/// which tests learn that a file was written here, and so was on the disk before it replaced its target.
class CommitWatch {
public:
    CommitWatch();
    ~CommitWatch();
    Q_DISABLE_COPY_MOVE(CommitWatch)

    /// Absolute, in the order of their commits.
    [[nodiscard]] QStringList Paths() const;

private:
    friend class OutputFile;

    void Note(const QString& path);

    mutable std::mutex mutex_;
    QStringList paths_;
    CommitWatch* previous_;
};

/// Whole files through an `OutputFile`.
[[nodiscard]] bool WriteFile(const QString& path, QByteArrayView bytes);
[[nodiscard]] bool WriteLines(const QString& path, const QStringList& lines);

} // namespace platform
