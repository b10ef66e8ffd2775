#include "cartoview/vector.h"

#include "geodesy/angles.h"

#include <gtest/gtest.h>

namespace cartoview {
namespace {

using geodesy::pi;

TEST(VectorTest, AngleCoversOneTurnAndIsZeroWithoutLength)
{
    EXPECT_EQ(CVector(1, 0).angle(), 0);
    EXPECT_EQ(CVector(-1, 0).angle(), pi);
    EXPECT_EQ(CVector(0, -1).angle(), 3 * pi / 2);
    EXPECT_EQ(CVector(0, -1e-6).angle(), 0);
    EXPECT_DOUBLE_EQ(CVector(1, 1).angleTo({0, 2}), 3 * pi / 4);
}

TEST(VectorTest, TransformsAboutAPoint)
{
    EXPECT_LT(CVector(3, 1).rotate({1, 1}, pi / 2).distanceTo({1, 3}), 1e-12);
    EXPECT_LT(CVector(500000, 0.004).rotate(pi).distanceTo({-500000, -0.004}), 1e-9);
    EXPECT_LT(CVector(3, 1).mirror({0, 1}, {2, 3}).distanceTo({0, 4}), 1e-12);
    EXPECT_EQ(CVector(2, 3).mirror({0, 1}, {2, 3}), CVector(2, 3));

    CVector point(3, 4);
    point.scale({1, 1}, {2, -1});
    point.move({1, 1});
    EXPECT_EQ(point, CVector(6, -1));
}

TEST(VectorTest, WindowTakesCornersInAnyOrderAndIncludesItsEdges)
{
    EXPECT_TRUE(CVector(5, 5).isInWindow({5, 0}, {0, 5}));
    EXPECT_FALSE(CVector(5.000001, 5).isInWindow({5, 0}, {0, 5}));
    EXPECT_FALSE(CVector(2, -1).isInWindow({5, 0}, {0, 5}));
}

} // namespace
} // namespace cartoview
