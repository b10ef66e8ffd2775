#include "cartoview/line_reader.h"

#include "platform/lines.h"

#include <algorithm>
#include <limits>

namespace cartoview {

CLineReader::CLineReader() = default;
CLineReader::~CLineReader() = default;

bool CLineReader::Open(const QString& path)
{
    Close();
    auto file = std::make_unique<platform::LineReader>(path.trimmed());
    if (file->Failed()) {
        return false;
    }
    length_ = file->Size();
    file_ = std::move(file);
    return true;
}

void CLineReader::Close()
{
    file_.reset();
    restOfLine_ = {};
    length_ = 0;
    position_ = 0;
}

std::optional<QByteArrayView> CLineReader::GetWholeLine()
{
    return Take(std::numeric_limits<qsizetype>::max());
}

std::optional<QByteArrayView> CLineReader::Take(qsizetype maxBytes)
{
    if (!file_) {
        return std::nullopt;
    }
    if (restOfLine_.isEmpty()) {
        const auto line = file_->Next();
        if (!line) {
            file_.reset();
            return std::nullopt;
        }
        restOfLine_ = QByteArrayView(line->data(), qstrnlen(line->data(), line->size()));
    }
    const QByteArrayView piece = restOfLine_.first(std::min(restOfLine_.size(), maxBytes));
    restOfLine_ = restOfLine_.sliced(piece.size());
    position_ = file_->Position() - restOfLine_.size();
    return StripWhiteSpace(piece);
}

QByteArrayView CLineReader::StripWhiteSpace(QByteArrayView text)
{
    const auto isBlank = [](char byte) { return byte == ' ' || byte == '\t'; };
    while (!text.isEmpty() && (isBlank(text.back()) || text.back() == '\r' || text.back() == '\n')) {
        text.chop(1);
    }
    while (!text.isEmpty() && isBlank(text.front())) {
        text = text.sliced(1);
    }
    return text;
}

int CLineReader::GetPercent() const
{
    return length_ == 0 ? 0 : static_cast<int>(std::min(position_, length_) * 100 / length_);
}

} // namespace cartoview
