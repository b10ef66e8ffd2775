#include "cartoview/map_manage.h"

#include <gmock/gmock.h>

namespace cartoview {
namespace {

using testing::DoubleNear;

class Navigation : public testing::Test {
protected:
    Navigation() { map.SetClientRect({0, 0, 800, 600}); }

    void ExpectView(double north, double east, double scale)
    {
        EXPECT_THAT(map.convert.GetStartCor(),
                    testing::FieldsAre(DoubleNear(north, 1e-9), DoubleNear(east, 1e-9), 0));
        EXPECT_NEAR(map.convert.GetScale(), scale, 1e-12);
    }

    CMapManage map;
};

TEST_F(Navigation, ABoxIsCentredAndFitsAlongItsTighterAxis)
{
    map.SetMapRect(0, 0, 100, 200);
    ExpectView(-25, 0, 0.25);

    map.SetMapRect(0, 0, 0, 200);
    map.SetMapRect(0, 0, INFINITY, 200);
    map.SetClientRect({});
    map.SetMapRect(0, 0, 500, 500);
    ExpectView(-25, 0, 0.25);
}

TEST_F(Navigation, OnlyARealChangeWithRedrawIsAnsweredWithTrue)
{
    EXPECT_FALSE(map.SetStartCorAndScale({}, 1 + 5e-8, true));
    EXPECT_FALSE(map.SetStartCorAndScale({NAN, 0}, 2, true));
    EXPECT_FALSE(map.SetStartCorAndScale({}, INFINITY, true));
    ExpectView(0, 0, 1);
    EXPECT_FALSE(map.SetStartCorAndScale({1, 2}, 3, false));
    ExpectView(1, 2, 3);
    EXPECT_TRUE(map.SetStartCorAndScale({1, 2}, 4, true));
}

TEST_F(Navigation, AClickZoomsOneStepAboutItsPoint)
{
    EXPECT_TRUE(map.ZoomIn({98, 50}, {103, 150}));
    ExpectView(100, 20, 0.8);
    EXPECT_TRUE(map.ZoomOut({100, 100}, {100, 100}));
    ExpectView(0, 0, 1);
}

TEST_F(Navigation, ZoomingInStopsAtFiveMillimetresPerPixel)
{
    map.convert.SetScale(0.006);
    EXPECT_TRUE(map.ZoomIn({100, 100}, {100, 100}));
    EXPECT_FALSE(map.ZoomIn({100, 100}, {200, 200}));
    ExpectView(0, 0, 0.006);
}

TEST_F(Navigation, BoxesAndDragsWorkInAnyDirection)
{
    EXPECT_TRUE(map.ZoomOut({300, 250}, {100, 100}));
    ExpectView(425 - 4 * 425, 200 - 4 * 200, 4);

    map.SetStartCorAndScale({}, 2, false);
    EXPECT_FALSE(map.Move({5, 5}, {5, 5}));
    EXPECT_TRUE(map.Move({100, 100}, {110, 120}));
    ExpectView(40, -20, 2);
    EXPECT_EQ(CMapManage::GetDistance({1, 1}, {-2, 6}), 5);
}

TEST_F(Navigation, TheViewFollowsAPointOnlyOnceItLeaves)
{
    EXPECT_FALSE(map.ComputeStartCor({600, 800}));
    ExpectView(0, 0, 1);
    EXPECT_TRUE(map.ComputeStartCor({601, 800}));
    ExpectView(301, 400, 1);
}

} // namespace
} // namespace cartoview
