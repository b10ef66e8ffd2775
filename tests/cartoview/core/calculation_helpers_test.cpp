#include "cartoview/core/control_point_fits.h"
#include "cartoview/core/coordinate_matrix.h"
#include "geodesy/angles.h"

#include <gtest/gtest.h>

namespace cartoview {
namespace {

TEST(DmsToRadian, ReadsEveryWholeMinuteInBothDirections)
{
    for (int minutes = -180 * 60; minutes <= 180 * 60; ++minutes) {
        const int degrees = minutes / 60;
        const double packed = (degrees * 100 + minutes % 60) / 100.0;
        ASSERT_NEAR(DmsToRadian(packed), geodesy::Radians(minutes / 60.0), 1e-13) << packed;
    }
}

TEST(CoordinateMatrix, APivotLostBesideOneIsSingular)
{
    CCoordinateMatrix matrix(2, 2);
    matrix.SetAt(0, 1, 1e-15);
    matrix.SetAt(1, 0, 4);
    EXPECT_EQ(matrix.Inverse().GetAt(0, 1), 0.25);
    EXPECT_DOUBLE_EQ(matrix.Inverse().GetAt(1, 0), 1e15);
    matrix.SetAt(0, 1, 1e-17);
    EXPECT_EQ(matrix.Inverse().GetRows(), 0U);

    EXPECT_FALSE(matrix.Resize(0, 3));
    EXPECT_EQ(matrix.GetAt(1, 0), 4);
    EXPECT_TRUE(matrix.Resize(3, 0));
    EXPECT_EQ(matrix.GetRows(), 0U);
}

} // namespace
} // namespace cartoview
