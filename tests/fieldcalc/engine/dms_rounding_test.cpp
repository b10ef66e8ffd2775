#include "fieldcalc/engine/dms.h"

#include "geodesy/angles.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace fieldcalc {
namespace {

__extension__ typedef __int128 Wide; // NOLINT(modernize-use-using): the only way to spell it under -pedantic

/// The last of the ten decimals of dd.mmss, a millionth of a second.
constexpr std::int64_t unitsPerMinute = 60'000'000;
constexpr std::int64_t unitsPerDegree = 60 * unitsPerMinute;

/// A double as mantissa times 2 to the power of minus `shift`, exactly.
struct Binary {
    std::int64_t mantissa;
    int shift;
};

Binary BinaryOf(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    return {static_cast<std::int64_t>(std::ldexp(fraction, 53)), 53 - exponent};
}

/// Reads what ten printed decimals of a dd.mmss say, in units. Fails the test on minutes or seconds of
/// 60 or more, which a carry should have taken away.
std::int64_t PrintedUnits(double dms)
{
    const std::string text = fmt::format("{:.10f}", std::abs(dms));
    const std::size_t point = text.find('.');
    std::int64_t degrees = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::from_chars(text.data(), text.data() + point, degrees);
    std::from_chars(text.data() + point + 1, text.data() + point + 3, minutes);
    std::from_chars(text.data() + point + 3, text.data() + text.size(), seconds);
    EXPECT_LT(minutes, 60) << text;
    EXPECT_LT(seconds, unitsPerMinute) << text;
    return degrees * unitsPerDegree + minutes * unitsPerMinute + seconds;
}

/// How far the printed dd.mmss of `degrees` lies from its exact value, in units; integer arithmetic.
double UnitsOff(double degrees)
{
    const auto [mantissa, shift] = BinaryOf(std::abs(degrees));
    const Wide exact = Wide(mantissa) * unitsPerDegree; // in units times 2^shift
    const Wide printed = Wide(PrintedUnits(DegreesToDms(degrees))) << shift;
    return std::ldexp(static_cast<double>(printed - exact), -shift);
}

/// Half a unit, and a thousandth for the one rounding of a double that the conversion cannot avoid.
constexpr double bound = 0.5 + 1e-3;

TEST(DmsRounding, RandomAnglesAreTheNearestTenDecimals)
{
    std::mt19937_64 random(17);
    std::uniform_int_distribution<std::int64_t> units(0, 360 * unitsPerDegree);
    std::uniform_real_distribution<double> fraction(0, 1);
    for (int i = 0; i < 20'000; ++i) {
        const double degrees = (static_cast<double>(units(random)) + fraction(random)) / unitsPerDegree;
        ASSERT_LE(std::abs(UnitsOff(degrees)), bound) << fmt::format("{:.17g}", degrees);
        ASSERT_EQ(DegreesToDms(-degrees), -DegreesToDms(degrees));
    }
}

TEST(DmsRounding, RandomRadiansAreTheNearestTenDecimals)
{
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> radians(-geodesy::pi, geodesy::pi);
    for (int i = 0; i < 20'000; ++i) {
        const double angle = radians(random);
        // Degrees to 64 bits of mantissa, a thousand times finer than a double.
        const long double degrees =
            std::abs(static_cast<long double>(angle)) * 180 / 3.141592653589793238462643383279502884L;
        const long double off =
            static_cast<long double>(PrintedUnits(RadiansToDms(angle))) - degrees * unitsPerDegree;
        ASSERT_LE(std::abs(static_cast<double>(off)), bound) << fmt::format("{:.17g}", angle);
        ASSERT_EQ(RadiansToDms(-angle), -RadiansToDms(angle));
    }
}

TEST(DmsRounding, SecondsCarryIntoMinutesAndMinutesIntoDegrees)
{
    struct Case {
        std::int64_t degrees, minutes;
        double below, above; ///< dd.mmss just below and just above the half unit under the next minute
    };
    const Case cases[] = {
        {0, 0, 0.0059999999, 0.01},     {0, 59, 0.5959999999, 1},    {30, 14, 30.1459999999, 30.15},
        {30, 59, 30.5959999999, 31},    {89, 59, 89.5959999999, 90}, {179, 59, 179.5959999999, 180},
        {359, 59, 359.5959999999, 360},
    };
    for (const auto& [degrees, minutes, below, above] : cases) {
        const std::int64_t lastUnit = degrees * unitsPerDegree + (minutes + 1) * unitsPerMinute - 1;
        for (const double sign : {1.0, -1.0}) {
            EXPECT_EQ(DegreesToDms(sign * (lastUnit + 0.4) / unitsPerDegree), sign * below) << degrees;
            EXPECT_EQ(DegreesToDms(sign * (lastUnit + 0.6) / unitsPerDegree), sign * above) << degrees;
        }
        EXPECT_LE(std::abs(UnitsOff((lastUnit + 0.5 + 2e-3) / unitsPerDegree)), bound);
    }
}

TEST(DmsRounding, ReadingIsExactAndWritingGivesTheDigitsBack)
{
    std::mt19937_64 random(23);
    std::uniform_int_distribution<std::int64_t> units(1, 360 * unitsPerDegree - 1);
    for (int i = 0; i < 20'000; ++i) {
        const std::int64_t count = units(random);
        const std::int64_t degrees = count / unitsPerDegree;
        const std::int64_t minutes = count % unitsPerDegree / unitsPerMinute;
        const std::int64_t seconds = count % unitsPerMinute;
        const double dms = static_cast<double>((degrees * 100 + minutes) * 100'000'000 + seconds) / 1e10;
        const long double exact = static_cast<long double>(count) / unitsPerDegree;
        ASSERT_LE(std::abs(static_cast<double>((DmsToDegrees(dms) - exact) * unitsPerDegree)), 1e-2) << dms;
        ASSERT_EQ(DegreesToDms(DmsToDegrees(-dms)), -dms);
    }
}

TEST(DmsRounding, PlainAnglesKeepTheirDigits)
{
    EXPECT_EQ(DegreesToDms(30), 30);
    EXPECT_EQ(DegreesToDms(0.0001), 0.0000360000);
    EXPECT_EQ(RadiansToDms(DmsToRadians(30.153045)), 30.153045);
    EXPECT_EQ(DegreesToDms(30.25 + 20.999963 / 3600), 30.1520999963);
    EXPECT_EQ(DegreesToDms(31 - 0.0000365 / 3600), 30.5959999963)
        << "3599999963.499994 millionths of a second";
    EXPECT_EQ(DmsToRadians(30), geodesy::Radians(30));
    EXPECT_EQ(RadiansToDms(1e-9), 0.0000000206) << "0.000206 seconds";
    EXPECT_FALSE(std::signbit(RadiansToDms(-1e-13)));
    EXPECT_EQ(DegreesToDms(-355.9998611111111, 4), -355.5959) << "just short of half a second before 356";
    EXPECT_TRUE(std::isnan(DegreesToDms(1e300)));
}

} // namespace
} // namespace fieldcalc
