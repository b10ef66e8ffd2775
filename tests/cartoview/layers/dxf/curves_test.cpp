#include "cartoview/layers/dxf/curves.h"

#include "geodesy/angles.h"
#include "platform/format.h"
#include "tests/cartoview/layers/dxf/dxf_layer_fixture.h"

#include <cmath>

namespace cartoview {
namespace {

using geodesy::pi;
using testing::ElementsAre;
using CurvesTest = DxfLayerFixture;

const QString zigzag = "10 0;20 0;10 20;20 30;10 40;20 -30;10 60;20 0";

TEST_F(CurvesTest, CurvesRunBetweenTheirEnds)
{
    const struct {
        QString groups;
        std::size_t pointCount;
        CVector first; ///< east, north
        CVector last;
    } cases[] = {
        {"0 ARC;40 10;50 0;51 90", 80, {10, 0}, {0, 10}},
        {"0 ARC;40 10;50 90;51 0", 237, {0, 10}, {10, 0}},
        {"0 ARC;40 10;50 -720;51 3690", 80, {10, 0}, {0, 10}},
        {"0 ELLIPSE;10 500000;20 2500000;11 3;21 4;40 0.5", 316, {500003, 2500004}, {500003, 2500004}},
        {"0 ELLIPSE;11 3;40 0;42 6.28318531", 316, {3, 0}, {3, 0}},
        {"0 XLINE;10 5;20 5;11 -1", 2, {0, 5}, {100, 5}},
        {"0 XLINE;10 5;20 5;21 -1", 2, {5, 0}, {5, 50}},
        {"0 XLINE;10 5;20 5;11 1;21 -2", 2, {0, 15}, {100, -185}},
        {"0 SPLINE;73 4;" + zigzag, 60, {0, 0}, {60, 0}},
        {"0 SPLINE;70 1;73 5;" + zigzag + ";10 0;20 0", 75, {0, 0}, {0, 0}},
        {"0 LEADER;76 4;" + zigzag, 4, {0, 0}, {60, 0}},
        {"0 LEADER;72 1;76 4;" + zigzag, 60, {0, 0}, {60, 0}},
        {"0 LEADER;72 1;76 2;10 1;10 2", 30, {1, 0}, {2, 0}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.groups.toStdString());
        Load(expected.groups);
        const std::vector<CVector>& points = Bucket().GetLineData().at(0).vertices;
        ASSERT_EQ(points.size(), expected.pointCount);
        EXPECT_THAT(points.front(), IsAt(expected.first.x, expected.first.y));
        EXPECT_THAT(points.back(), IsAt(expected.last.x, expected.last.y));
    }
}

TEST_F(CurvesTest, DegenerateEntitiesMakeNothing)
{
    const QString cases[] = {
        "0 ARC;40 10;50 30;51 30",
        "0 ARC;40 0;51 90",
        "0 ARC;40 10;51 inf",
        "0 ELLIPSE;11 1;41 nan",
        "0 LINE;11 1e999",
        "0 CIRCLE;40 nan",
        "0 TEXT;1 a;50 inf",
        "0 SPLINE;71 4;73 4;" + zigzag,
        "0 SPLINE;71 0;73 4;" + zigzag,
        "0 SPLINE;71 999;73 1000;" + QString("10 1;").repeated(1000),
        "0 LEADER;72 1;76 1;10 1",
        "0 LEADER;72 2;76 4;" + zigzag,
        "0 HATCH;91 1;93 2;72 1;21 1;72 1;21 0",
        "0 HATCH;91 1;93 2;72 2;40 1;51 90;73 1;72 2;40 1;51 inf;73 1",
        "0 HATCH;91 1;92 2;93 4;" + zigzag,
        "0 DIMENSION;70 2;14 1;20 1;15 1;25 1;16 5",
        "0 DIMENSION;70 0;2 missing",
    };
    for (const QString& groups : cases) {
        Load(groups);
        EXPECT_EQ(layer.GetLayerCount(), 0) << groups.toStdString();
    }
}

TEST_F(CurvesTest, EachHatchLoopIsAFilledPlaneOfAtMostOneTurn)
{
    Load("0 HATCH;91 2;93 1;72 2;40 10;50 0;51 360;73 1;93 1;72 2;40 10;50 0;51 1e30;73 0");
    ASSERT_EQ(layer.GetPlaneCount(), 2);
    EXPECT_TRUE(layer.GetPlaneData(0)->filled);
    EXPECT_EQ(layer.GetPlaneData(0)->vertices.size(), 315U);
    EXPECT_NEAR(layer.GetPlaneData(0)->GetPlaneArea(), 100 * pi, 0.03);
    EXPECT_LE(layer.GetPlaneData(1)->vertices.size(), 315U);
}

TEST_F(CurvesTest, AngularDimensionWithoutABlockDrawsItself)
{
    // One line runs east from 2 to 4 and the other north from 8 to 12.
    const QString lines = "0 DIMENSION;70 2;13 2;14 4;20 8;25 12;11 7;21 6;";
    Load(lines + "1 <>;16 3;26 4");
    const auto& drawn = Bucket().GetLineData();
    ASSERT_EQ(drawn.size(), 3U);
    EXPECT_THAT(drawn[0].vertices.front(), IsAt(5, 0));
    EXPECT_THAT(drawn[0].vertices.back(), IsAt(0, 5));
    EXPECT_THAT(drawn[1].vertices, ElementsAre(IsAt(4, 0), IsAt(5, 0)));
    EXPECT_THAT(drawn[2].vertices, ElementsAre(IsAt(0, 8), IsAt(0, 5)));
    const CMap_DXFTextData& text = Bucket().GetTextData().at(0);
    EXPECT_EQ(text.text, "90°0′0″");
    EXPECT_THAT(text.position, IsAt(7, 6));
    EXPECT_EQ(text.height, 3);
    EXPECT_NEAR(text.rotationDegrees, -36.8699, 1e-4);

    // The arc now ends on the second line, and on the far side of the first.
    Load(lines + "1 直角;16 -6;26 8");
    ASSERT_EQ(Bucket().GetLineData().size(), 2U);
    EXPECT_THAT(Bucket().GetLineData()[1].vertices, ElementsAre(IsAt(0, 0), IsAt(-10, 0)));
    EXPECT_EQ(Bucket().GetTextData().at(0).text, "直角");
}

TEST_F(CurvesTest, WholeDegreesShowWithoutRoundingNoise)
{
    QString groups;
    for (int degrees = 1; degrees < 180; ++degrees) {
        // The second line is given towards the centre.
        const double angle = geodesy::Radians(degrees);
        groups += platform::Format("0 DIMENSION;70 2;14 9;10 {};20 {};16 5;26 0.01;", 7 * std::cos(angle),
                                   7 * std::sin(angle));
    }
    Load(groups);
    for (int degrees = 1; degrees < 180; ++degrees) {
        EXPECT_EQ(Bucket().GetTextData().at(degrees - 1).text, platform::Format("{}°0′0″", degrees));
    }
}

TEST(ArcDataTest, RayMeetsTheEllipseOnlyWithinTheArc)
{
    const CMap_DXFArcData ellipse(0.5, {0, 2}, {10, 20});
    const double side = 2 / std::sqrt(5.0);
    EXPECT_LT(ellipse.GetPointOfAngle(pi / 4, -1, 1).value().distanceTo({10 - side, 20 + side}), 1e-12);
    EXPECT_LT(ellipse.GetPointOfAngle(-pi / 2, 0, 2 * pi).value().distanceTo({11, 20}), 1e-12);
    EXPECT_FALSE(ellipse.GetPointOfAngle(pi, -1, 1));
    EXPECT_FALSE(ellipse.GetPointOfAngle(3, 1, 2));
}

} // namespace
} // namespace cartoview
