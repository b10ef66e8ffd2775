#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QStringList>

#include <optional>

/// Lines and fields of text files. A line ends in LF, in CR LF or with the file, and has any length.
namespace platform {

/// Reads a file line by line, in memory that does not grow with the file.
class LineReader {
public:
    explicit LineReader(const QString& path);

    /// The next line's bytes without its line end, valid until the next call; empty after the last.
    [[nodiscard]] std::optional<QByteArrayView> Next();

    /// The file could not be opened, or reading stopped before its end.
    [[nodiscard]] bool Failed() const { return failed_; }

    [[nodiscard]] qint64 Size() const { return size_; }

    /// The number of bytes that `Next` has consumed.
    [[nodiscard]] qint64 Position() const { return bufferPosition_ + lineStart_; }

private:
    bool ReadMore();

    QFile file_;
    QByteArray buffer_;
    qsizetype lineStart_ = 0;
    qint64 bufferPosition_ = 0;
    qint64 size_ = 0;
    bool failed_ = false;
};

/// Every line of a code page 936 file, decoded; empty when the file cannot be read.
[[nodiscard]] std::optional<QStringList> ReadLines(const QString& path);

/// The pieces of a line between blanks and tabs.
[[nodiscard]] QByteArrayList Words(QByteArrayView line);

/// The fields of one line by position. A missing field is empty, and counts as 0 like any non-number.
class Fields {
public:
    explicit Fields(const QString& line, QChar separator = u',') : fields_(line.split(separator)) {}

    [[nodiscard]] qsizetype Count() const { return fields_.size(); }
    [[nodiscard]] QString Text(qsizetype index) const { return fields_.value(index); }
    [[nodiscard]] double Number(qsizetype index) const;
    [[nodiscard]] int Integer(qsizetype index) const;

private:
    QStringList fields_;
};

} // namespace platform
