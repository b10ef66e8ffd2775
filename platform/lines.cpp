#include "platform/lines.h"

#include "platform/cp936.h"
#include "platform/numbers.h"

#include <algorithm>

namespace platform {

LineReader::LineReader(const QString& path) : file_(path)
{
    failed_ = path.isEmpty() || !file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    size_ = failed_ ? 0 : file_.size();
}

std::optional<QByteArrayView> LineReader::Next()
{
    qsizetype lineFeed = buffer_.indexOf('\n', lineStart_);
    while (lineFeed < 0) {
        const qsizetype searched = buffer_.size() - lineStart_;
        if (!ReadMore()) {
            break;
        }
        lineFeed = buffer_.indexOf('\n', searched);
    }
    if (failed_ || lineStart_ == buffer_.size()) {
        return std::nullopt;
    }

    const qsizetype lineEnd = lineFeed < 0 ? buffer_.size() : lineFeed;
    const QByteArrayView line(buffer_.constData() + lineStart_, lineEnd - lineStart_);
    lineStart_ = std::min(lineEnd + 1, buffer_.size());
    return !line.isEmpty() && line.back() == '\r' ? line.chopped(1) : line;
}

/// Moves the unfinished line to the front of the buffer and reads on behind it.
bool LineReader::ReadMore()
{
    constexpr qsizetype blockSize = 64 * 1024;
    if (failed_) {
        return false;
    }
    bufferPosition_ += lineStart_;
    buffer_.remove(0, lineStart_);
    lineStart_ = 0;

    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + blockSize);
    const qint64 count = file_.read(buffer_.data() + kept, blockSize);
    failed_ = count < 0;
    buffer_.resize(kept + std::max<qint64>(count, 0));
    return count > 0;
}

std::optional<QStringList> ReadLines(const QString& path)
{
    LineReader reader(path);
    QStringList lines;
    while (const auto line = reader.Next()) {
        lines.append(DecodeCp936(*line));
    }
    if (reader.Failed()) {
        return std::nullopt;
    }
    return lines;
}

QByteArrayList Words(QByteArrayView line)
{
    const QByteArray spaced = line.toByteArray().simplified();
    return spaced.isEmpty() ? QByteArrayList() : spaced.split(' ');
}

double Fields::Number(qsizetype index) const
{
    return LeadingNumber(Text(index));
}

int Fields::Integer(qsizetype index) const
{
    return LeadingInteger(Text(index));
}

} // namespace platform
