#pragma once

#include <QSaveFile>
#include <QStringList>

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

/// Whole files through an `OutputFile`.
[[nodiscard]] bool WriteFile(const QString& path, QByteArrayView bytes);
[[nodiscard]] bool WriteLines(const QString& path, const QStringList& lines);

} // namespace platform
