#include "cartoview/layers/ogr_geometry.h"

#include "cartoview/coordinates.h"

#include <gmock/gmock.h>
#include <vector>

namespace cartoview {
namespace {

using Vertices = std::vector<Coordinate>;

OGRPolygon PolygonOf(const Vertices& vertices)
{
    OGRLinearRing ring = MakeRing(vertices);
    OGRPolygon polygon;
    polygon.addRing(&ring);
    return polygon;
}

TEST(OgrGeometry, ALineRunsThroughABoxOnlyWithSomeLength)
{
    const OGRPolygon box = MakeBox({0, 0, 10, 10});
    EXPECT_TRUE(RunsThrough(MakeCurve(Vertices{{5, -5}, {5, 5}}), box));
    EXPECT_TRUE(RunsThrough(MakeCurve(Vertices{{5, 5}, {5, 20}, {10, 10}}), box)) << "a stretch and a touch";
    EXPECT_FALSE(RunsThrough(MakeCurve(Vertices{{5, 20}, {10, 10}}), box));
    EXPECT_FALSE(RunsThrough(MakeCurve(Vertices{{5, 20}, {20, 5}}), box)) << "only the envelopes meet";
    EXPECT_FALSE(RunsThrough(MakeCurve(Vertices{{5, 5}}), box));
}

TEST(OgrGeometry, SharedAreaCountsOverlapsAndIgnoresTouches)
{
    const OGRPolygon box = MakeBox({0, 0, 10, 10});
    EXPECT_EQ(SharedArea(box, MakeBox({6, 7, 20, 20})), 12);
    EXPECT_EQ(SharedArea(box, MakeBox({0, 10, 10, 20})), 0);
    EXPECT_EQ(SharedArea(box, PolygonOf({{0, 8}, {2, 8}, {2, 15}, {8, 15}, {9, 10}, {10, 20}, {0, 20}})), 4);
    EXPECT_EQ(SharedArea(box, PolygonOf({{-5, -5}, {15, 15}, {15, -5}, {-5, 15}})), std::nullopt);
}

TEST(OgrGeometry, EveryEdgeOfARingBelongsToIt)
{
    const OGRLinearRing ring = MakeRing(Vertices{{0, 0}, {10, 0}, {10, 20}, {0, 20}});
    for (const Coordinate point : Vertices{{5, 15}, {0, 5}, {10, 5}, {5, 0}, {5, 20}}) {
        EXPECT_TRUE(RingContains(ring, point.x, point.y)) << point.x << ' ' << point.y;
    }
    EXPECT_FALSE(RingContains(ring, 15, 5));
}

} // namespace
} // namespace cartoview
