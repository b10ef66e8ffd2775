#include "cartoview/dxf_codec.h"
#include "cartoview/layers/dxf/complain.h"
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace cartoview {
namespace {

/// Whether the text is "inf", "nan" or a number too large to hold.
bool IsNotFinite(QByteArrayView text)
{
    long double value = 0;
    std::from_chars(text.begin() + (text.startsWith('+') ? 1 : 0), text.end(), value);
    return !(std::abs(value) <= std::numeric_limits<double>::max());
}

} // namespace

std::optional<int> CDxfCodec::stringToInt(QByteArrayView text)
{
    constexpr int beyondEveryCode = 100'000'000;
    int code = 0;
    bool afterPoint = false;
    for (const char character : text) {
        if (character == '.' && !afterPoint) {
            afterPoint = true;
        } else if (character < '0' || character > '9') {
            return std::nullopt;
        } else if (!afterPoint) {
            code = std::min(code * 10 + (character - '0'), beyondEveryCode);
        }
    }
    return code;
}

double CDxfCodec::toReal(QByteArrayView text, double fallback)
{
    if (text.isEmpty()) {
        return fallback;
    }
    if (text.contains(',')) {
        QByteArray withPoints = text.toByteArray();
        CDxfTextGroupWriter::strReplace(withPoints, ',', '.');
        return toReal(withPoints);
    }
    const double value = platform::LeadingNumber(text);
    return value == 0 && IsNotFinite(text) ? std::numeric_limits<double>::quiet_NaN() : value;
}

int CDxfCodec::toInt(QByteArrayView text, int fallback)
{
    return text.isEmpty() ? fallback : platform::LeadingInteger(text);
}

QByteArrayView CDxfCodec::toString(QByteArrayView text, QByteArrayView fallback)
{
    return text.isEmpty() ? fallback : text;
}

int CDxfCodec::getLibVersion(QByteArrayView text)
{
    constexpr qsizetype partCount = 4;
    constexpr qsizetype longestPart = 4;
    const QString version = QString::fromLatin1(text);
    unsigned number = 0;
    for (qsizetype i = 0; i < partCount; ++i) {
        const QString part = version.section(u'.', i, i == partCount - 1 ? -1 : i);
        if (version.count(u'.') < partCount - 1 || part.size() > longestPart) {
            dxf::Complain("CDxfCodec::getLibVersion: invalid version number: {}", version.toStdString());
            return 0;
        }
        number = (number << 8) + static_cast<unsigned>(platform::LeadingInteger(part));
    }
    return static_cast<int>(number);
}

} // namespace cartoview
