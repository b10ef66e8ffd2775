#include "platform/numbers.h"

#include "platform/format.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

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

/// Exact powers of ten, as doubles.
constexpr std::array<double, 23> powersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

struct Parsed {
    const char* rest;
    std::errc error;
};

/// As `std::from_chars`, and in a tenth of its time for the plain decimals of point files: digits that
/// fit 2^53, divided once by an exact power of ten, give the nearest double as it does.
Parsed ParseDecimal(const char* start, const char* end, double& value)
{
    constexpr std::uint64_t exactDigits = std::uint64_t(1) << 53;
    constexpr int mostDigits = 15;
    const char* next = start;
    const bool negative = next != end && *next == '-';
    next += negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool seenPoint = false;
    for (; next != end; ++next) {
        if (IsDigit(*next)) {
            digits = digits * 10 + static_cast<std::uint64_t>(*next - '0');
            count += digits != 0 ? 1 : 0;
            decimals += seenPoint ? 1 : 0;
        } else if (*next == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    const bool hasDigit = next - start > (negative ? 1 : 0) + (seenPoint ? 1 : 0);
    const bool hasExponent = next != end && (*next == 'e' || *next == 'E');
    if (!hasDigit || hasExponent || count > mostDigits || digits > exactDigits ||
        decimals >= std::ssize(powersOfTen)) {
        const auto [rest, error] = std::from_chars(start, end, value);
        return {rest, error};
    }
    const double magnitude = static_cast<double>(digits) / powersOfTen[static_cast<std::size_t>(decimals)];
    value = negative ? -magnitude : magnitude;
    return {next, std::errc()};
}

template <typename Number>
Parsed Parse(const char* start, const char* end, Number& value)
{
    const auto [rest, error] = std::from_chars(start, end, value);
    return {rest, error};
}

template <>
Parsed Parse(const char* start, const char* end, double& value)
{
    return ParseDecimal(start, end, value);
}

template <typename Number>
Prefix<Number> ReadPrefix(QByteArrayView text)
{
    const char* start = std::find_if_not(text.begin(), text.end(), IsBlank);
    if (text.end() - start > 1 && start[0] == '+' && start[1] != '-') {
        ++start;
    }
    Number value{};
    const auto [rest, error] = Parse(start, text.end(), value);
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

std::optional<double> ParseFieldNumber(QStringView field)
{
    return field.trimmed().isEmpty() ? 0.0 : ParseNumber(field);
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

double RoundedProduct(double value, double scale)
{
    // `rest` makes the product exact, and decides only where the rounded product lies half-way between
    // two whole numbers: below 2^52 any other product lies a whole step of the double from half-way.
    const double product = value * scale;
    const double rest = std::fma(value, scale, -product);
    double whole = std::nearbyint(product);
    const double over = product - whole;
    if (over == 0.5 && rest > 0) {
        ++whole;
    } else if (over == -0.5 && rest < 0) {
        --whole;
    }
    return whole;
}

void AppendFixed(QByteArray& bytes, double value, int decimals)
{
    const double magnitude = std::abs(value);
    const double scale = decimals >= 0 && decimals < std::ssize(powersOfTen) ? powersOfTen[decimals] : 0;
    const double product = magnitude * scale;
    constexpr double wholeDoubles = 4503599627370496.0; // 2^52: beyond it every double is whole
    if (!(product < wholeDoubles) || scale == 0) {
        std::array<char, 512> text; // the largest double has 309 digits
        const auto written =
            std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
        bytes.append(text.data(), written.ptr - text.data());
        return;
    }
    // Rounded half to even, as `std::to_chars` rounds.
    const double whole = RoundedProduct(magnitude, scale);
    // Digits at the end of the buffer, then the sign and the whole part moved to its front.
    std::array<char, 64> text;
    char* const digits = text.data() + text.size() / 2;
    char* end = std::to_chars(digits, text.data() + text.size(), static_cast<std::uint64_t>(whole)).ptr;
    char* first = digits;
    while (end - first <= decimals) {
        *--first = '0'; // leading zeros, at most as many as there are decimals
    }
    const qsizetype integerDigits = end - first - decimals;
    char* start = first;
    if (decimals > 0) {
        start = std::copy(first, first + integerDigits, first - 1) - integerDigits;
        start[integerDigits] = '.';
    }
    if (std::signbit(value)) {
        *--start = '-';
    }
    bytes.append(start, end - start);
}

QString NumberText(double value)
{
    return Format("{:.15g}", value);
}

} // namespace platform
