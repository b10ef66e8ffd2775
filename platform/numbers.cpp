#include "platform/numbers.h"

#include "platform/format.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

bool IsBlank(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

template <typename Number>
struct Prefix {
    std::optional<Number> value;
    bool isWholeText = false;
};

template <typename Number>
Prefix<Number> ReadPrefix(QByteArrayView text)
{
    const char* start = std::find_if_not(text.begin(), text.end(), IsBlank);
    if (text.end() - start > 1 && start[0] == '+' && start[1] != '-') {
        ++start;
    }
    Number value{};
    const auto [rest, error] = std::from_chars(start, text.end(), value);
    if (error != std::errc() || !std::isfinite(value)) {
        return {};
    }
    return {value, std::all_of(rest, text.end(), IsBlank)};
}

template <typename Number>
Prefix<Number> ReadPrefix(QStringView text)
{
    QVarLengthArray<char, 64> ascii(text.size());
    std::transform(text.begin(), text.end(), ascii.begin(), [](QChar character) {
        return character.unicode() < 0x80 ? static_cast<char>(character.unicode()) : '?';
    });
    return ReadPrefix<Number>(QByteArrayView(ascii.constData(), ascii.size()));
}

template <typename Number, typename Text>
std::optional<Number> ReadWhole(Text text)
{
    const Prefix<Number> prefix = ReadPrefix<Number>(text);
    return prefix.isWholeText ? prefix.value : std::nullopt;
}

} // namespace

std::optional<double> ParseNumber(QByteArrayView text)
{
    return ReadWhole<double>(text);
}

std::optional<double> ParseNumber(QStringView text)
{
    return ReadWhole<double>(text);
}

std::optional<int> ParseInteger(QByteArrayView text)
{
    return ReadWhole<int>(text);
}

std::optional<int> ParseInteger(QStringView text)
{
    return ReadWhole<int>(text);
}

double LeadingNumber(QByteArrayView text)
{
    return ReadPrefix<double>(text).value.value_or(0);
}

double LeadingNumber(QStringView text)
{
    return ReadPrefix<double>(text).value.value_or(0);
}

int LeadingInteger(QByteArrayView text)
{
    return ReadPrefix<int>(text).value.value_or(0);
}

int LeadingInteger(QStringView text)
{
    return ReadPrefix<int>(text).value.value_or(0);
}

std::optional<double> ParseLeadingNumber(QByteArrayView text)
{
    return ReadPrefix<double>(text).value;
}

QString FixedText(double value, int decimals)
{
    return Format("{:.{}f}", value, decimals);
}

void AppendFixed(QByteArray& bytes, double value, int decimals)
{
    std::array<char, 512> text; // the largest double has 309 digits
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
    bytes.append(text.data(), written.ptr - text.data());
}

QString NumberText(double value)
{
    return Format("{:.15g}", value);
}

} // namespace platform
