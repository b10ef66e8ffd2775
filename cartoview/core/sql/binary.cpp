#include "cartoview/core/sql/errors.h"

#include <algorithm>
#include <array>
#include <new>

// The text is an offset byte, then every byte minus that offset. The few differences that may not
// appear are written as the escape byte and their place in `escaped`, counted from 1.
namespace cartoview {
namespace {

constexpr char escape = 1;
constexpr std::array<char, 3> escaped{0, escape, '\''};

/// The first offset that leaves the fewest bytes to escape.
int BestOffset(QByteArrayView bytes)
{
    std::array<qsizetype, 256> counts{};
    for (const char byte : bytes) {
        ++counts[static_cast<unsigned char>(byte)];
    }

    int best = 1;
    qsizetype leastCost = bytes.size();
    for (int offset = 1; offset < std::ssize(counts); ++offset) {
        qsizetype cost = 0;
        for (const char difference : escaped) {
            cost += counts[(offset + difference) % counts.size()];
        }
        if (offset != '\'' && cost < leastCost) {
            best = offset;
            leastCost = cost;
        }
    }
    return best;
}

QByteArray Encode(QByteArrayView bytes)
{
    if (bytes.isEmpty()) {
        return "x";
    }
    const int offset = BestOffset(bytes);
    QByteArray text(1, static_cast<char>(offset));
    for (const char byte : bytes) {
        const auto difference = static_cast<char>(byte - offset);
        if (const auto* place = std::ranges::find(escaped, difference); place != escaped.end()) {
            text.append(escape).append(static_cast<char>(place - escaped.begin() + 1));
        } else {
            text.append(difference);
        }
    }
    return text;
}

QByteArray Decode(QByteArrayView text)
{
    if (text.isEmpty()) {
        sql::ThrowLayerError("Cannot decode binary");
    }
    QByteArray bytes;
    for (qsizetype i = 1; i < text.size(); ++i) {
        char difference = text[i];
        if (difference == escape) {
            const int place = ++i < text.size() ? text[i] : 0;
            if (place < 1 || place > std::ssize(escaped)) {
                sql::ThrowLayerError("Cannot decode binary");
            }
            difference = escaped[place - 1];
        }
        bytes.append(static_cast<char>(difference + text.front()));
    }
    return bytes;
}

} // namespace

void CSqlBinary::setBinary(QByteArrayView bytes)
{
    buffer_ = bytes.toByteArray();
    encoded_ = false;
}

void CSqlBinary::setEncoded(const char* text)
{
    buffer_ = QByteArray(text);
    encoded_ = true;
}

char* CSqlBinary::allocBuffer(int length)
{
    clear();
    try {
        buffer_.fill(0, std::max(length, 0));
    } catch (const std::bad_alloc&) {
        sql::ThrowLayerError("Cannot allocate memory");
    }
    return buffer_.data();
}

const char* CSqlBinary::getEncoded()
{
    if (!encoded_) {
        buffer_ = Encode(buffer_);
        encoded_ = true;
    }
    return buffer_.constData();
}

QByteArrayView CSqlBinary::getBinary()
{
    if (encoded_) {
        buffer_ = Decode(buffer_);
        encoded_ = false;
    }
    return buffer_;
}

} // namespace cartoview
