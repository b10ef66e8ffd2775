#include "fieldcalc/engine/dms.h"

#include "geodesy/angles.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fieldcalc {
namespace {

constexpr double second = 1.0 / 3600;

TEST(Dms, EveryWholeMinuteConvertsBothWays)
{
    for (int minutes = 1; minutes < 360 * 60; ++minutes) {
        const double dms = (minutes / 60 * 100 + minutes % 60) / 100.0;
        ASSERT_NEAR(DmsToDegrees(-dms), -minutes / 60.0, 1e-5 * second);
        ASSERT_NEAR(DegreesToDms(-minutes / 60.0), -dms, 1e-8);
    }
}

TEST(Dms, ConvertsBothWaysWithoutBias)
{
    EXPECT_NEAR(DmsToDegrees(30.153045), 30 + 15 / 60.0 + 30.45 * second, 1e-12);
    EXPECT_EQ(RadiansToDms(DmsToRadians(30.153045)), 30.153045);
    EXPECT_EQ(DegreesToDms(30), 30);
    EXPECT_DOUBLE_EQ(DmsToRadians(-1e-9), -geodesy::Radians(1e-5 * second)) << "0.0000000010 as printed";
    EXPECT_FALSE(std::signbit(RadiansToDms(-1e-13)));
}

TEST(Dms, ANumberThatIsNotFiniteStaysItself)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(DmsToDegrees(infinity), infinity);
    EXPECT_EQ(DmsToRadians(-infinity), -infinity);
    EXPECT_TRUE(std::isnan(DmsToDegrees(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Dms, TextCarriesRoundedSeconds)
{
    EXPECT_EQ(FormatAngleDms(0), "000:00:00.0000");
    EXPECT_EQ(FormatAngleDms(123.5), "123:30:00.0000");
    EXPECT_EQ(FormatAngleDms(359.999999), "359:59:59.9964");
    EXPECT_EQ(FormatAngleDms(29.99999999), "030:00:00.0000");
    EXPECT_EQ(FormatAngleDms(29.49999999), "029:30:00.0000");
}

} // namespace
} // namespace fieldcalc
