#include "cartoview/coordinate_transform.h"
#include "cartoview/core/control_point_fits.h"
#include "geodesy/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cartoview {
namespace {

/// The Gauss-Krüger series answer a northing beyond a pole with a latitude beyond it, which the
/// conversion must refuse as it promises: false, and a position that is NaN.
TEST(ConversionSlips, APlanePointBeyondThePoleIsRefused)
{
    CCoordinateTransform transform;
    transform.SetProjection(ProjectionType::GaussKruger, 0, 500'000, geodesy::Radians(114), 1, 0, 0, 0, 0);
    CoordinateBLH geodetic;
    EXPECT_FALSE(transform.xyhToBLH({10'420'756.1, 500'000, 0}, geodetic));
    EXPECT_TRUE(std::isnan(geodetic.B));
    EXPECT_FALSE(transform.xyhToBLH({-10'420'756.1, 500'000, 0}, geodetic));

    // Short of the pole the same meridian comes back.
    ASSERT_TRUE(transform.xyhToBLH({9'900'000, 500'000, 0}, geodetic));
    EXPECT_LT(geodetic.B, geodesy::pi / 2);
    EXPECT_NEAR(geodetic.L, geodesy::Radians(114), 1e-12);
}

TEST(ConversionSlips, AControlPointsDmsReadsAsItPrints)
{
    EXPECT_DOUBLE_EQ(DmsToRadian(30.99999999996), geodesy::Radians(31));
    EXPECT_DOUBLE_EQ(DmsToRadian(-114.99999999999), geodesy::Radians(-115));
    EXPECT_DOUBLE_EQ(DmsToRadian(30.59599999994), geodesy::Radians(30 + 59 / 60.0 + 59.999999 / 3600));
}

} // namespace
} // namespace cartoview
