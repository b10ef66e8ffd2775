#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace platform {
namespace {

std::string Fixed(double value, int decimals)
{
    QByteArray bytes;
    AppendFixed(bytes, value, decimals);
    return bytes.toStdString();
}

std::string ByTheLibrary(double value, int decimals)
{
    std::array<char, 512> text;
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
    return {text.data(), written.ptr};
}

std::optional<double> ParsedByTheLibrary(const std::string& text)
{
    double value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && rest == text.data() + text.size() && std::isfinite(value)
               ? std::optional(value)
               : std::nullopt;
}

/// Every digit as the standard library writes it, whatever the magnitude and the number of decimals.
TEST(NumberText, FixedDecimalsAreThoseOfTheStandardLibrary)
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> exponent(-12, 17);
    std::uniform_int_distribution<int> decimals(0, 12);
    for (int i = 0; i < 1'000'000; ++i) {
        const double value = (i % 2 == 0 ? 1 : -1) * std::pow(10, exponent(random));
        const int places = decimals(random);
        ASSERT_EQ(Fixed(value, places), ByTheLibrary(value, places)) << value << ' ' << places;
    }
    // Half-way in binary, carries into a new digit, zeros and signs, and what is left to the library.
    const std::pair<double, int> cases[] = {
        {0.125, 2},   {0.375, 2},          {2.5, 0},   {3.5, 0}, {0.03125, 4},  {-0.03125, 4},
        {9.99995, 4}, {0.99999999995, 10}, {999.5, 0}, {0, 4},   {-0.0, 4},     {-0.00001, 4},
        {1e-300, 4},  {4.5e15, 2},         {1e300, 4}, {NAN, 4}, {INFINITY, 4}, {123.456, 23},
        {2.5, -1},
    };
    for (const auto& [value, places] : cases) {
        EXPECT_EQ(Fixed(value, places), ByTheLibrary(value, places)) << value << ' ' << places;
    }
}

TEST(NumberText, DecimalsAreReadAsTheStandardLibraryReadsThem)
{
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::uint64_t> digits(0, 99'999'999'999'999'999);
    std::uniform_int_distribution<int> point(0, 18);
    for (int i = 0; i < 1'000'000; ++i) {
        std::string text = std::to_string(digits(random));
        text.insert(text.size() - std::min<std::size_t>(text.size(), point(random)), ".");
        if (i % 3 == 0) {
            text.insert(0, "-");
        }
        ASSERT_EQ(ParseNumber(QByteArrayView(text.data(), std::ssize(text))), ParsedByTheLibrary(text))
            << text;
    }
    for (const std::string text :
         {"0", "-0", ".5", "5.", "-.5", "0000012.50000", "1e3", "1.5E-2", "9007199254740993",
          "123456789012345678901234", ".", "-", "", "1.2.3", "inf", "nan", "12ab"}) {
        EXPECT_EQ(ParseNumber(QByteArrayView(text.data(), std::ssize(text))), ParsedByTheLibrary(text))
            << text;
        const std::optional<double> read = ParseNumber(QByteArrayView(text.data(), std::ssize(text)));
        if (read && *read == 0) {
            EXPECT_EQ(std::signbit(*read), text.starts_with('-')) << text;
        }
    }
}

} // namespace
} // namespace platform
