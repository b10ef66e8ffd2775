#pragma once

#include "cartoview/export.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace platform {
class LineReader;
}

namespace cartoview {

/// Hands out the trimmed lines of a text file as bytes, and closes the file after the last.
/// A NUL ends the text of its line. A line is valid until the next call that reads or closes.
class CARTOVIEW_EXPORT CLineReader {
public:
    static constexpr qsizetype longestPiece = 1023;

    CLineReader();
    ~CLineReader();
    Q_DISABLE_COPY_MOVE(CLineReader)

    /// White space around the path is ignored.
    [[nodiscard]] bool Open(const QString& path);
    [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
    void Close();

    /// The next line; a longer one comes in pieces of `longestPiece` bytes.
    [[nodiscard]] std::optional<QByteArrayView> GetLine() { return Take(longestPiece); }
    [[nodiscard]] std::optional<QByteArrayView> GetWholeLine();

    /// Drops blanks and tabs at the start, and those and line ends at the end.
    [[nodiscard]] static QByteArrayView StripWhiteSpace(QByteArrayView text);

    /// In whole kilobytes.
    [[nodiscard]] int GetFileLength() const { return static_cast<int>(length_ / kilobyte); }
    [[nodiscard]] int GetFilePosition() const { return static_cast<int>(position_ / kilobyte); }

    /// The share of the file that has been handed out.
    [[nodiscard]] int GetPercent() const;

private:
    static constexpr qint64 kilobyte = 1024;

    std::optional<QByteArrayView> Take(qsizetype maxBytes);

    std::unique_ptr<platform::LineReader> file_;
    QByteArrayView restOfLine_;
    qint64 length_ = 0;
    qint64 position_ = 0;
};

} // namespace cartoview
