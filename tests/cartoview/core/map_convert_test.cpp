#include "cartoview/map_convert.h"

#include <gtest/gtest.h>

namespace cartoview {
namespace {

TEST(MapConvert, NorthIsUpFromTheBottomLeftCorner)
{
    CMapConvert view;
    view.SetClientRect({0, 0, 800, 600});
    view.SetStartCor({3'320'000, 38'500'000});
    view.SetScale(0.5, 2);

    EXPECT_EQ(view.WorldToClient({3'320'020, 38'500'010}), QPoint(20, 590));

    double a = 20.9;
    double b = 590.7;
    view.ClientToWorld(a, b);
    EXPECT_EQ(a, 3'320'020);
    EXPECT_EQ(b, 38'500'010);
}

TEST(MapConvert, FarPointsKeepTheirDirection)
{
    CMapConvert view;
    view.SetScale(0.01);
    EXPECT_EQ(view.WorldToClient({38'500'000, 38'500'000}), QPoint(1 << 30, -(1 << 30)));
    EXPECT_EQ(view.WorldToClient({NAN, NAN}), QPoint(0, 0));
}

TEST(MapConvert, ReportsAChangeOnceAndIgnoresTheClientRectangle)
{
    CMapConvert view;
    view.SetClientRect({0, 0, 800, 600});
    EXPECT_FALSE(view.IsGraphParChanged());
    view.SetScale(2);
    EXPECT_TRUE(view.IsGraphParChanged());
    EXPECT_FALSE(view.IsGraphParChanged());
}

} // namespace
} // namespace cartoview
