#include "tests/cartoview/layers/shape/shape_fixture.h"

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ShapeDrawing = ShapeFixture;
using ShapePicking = ShapeFixture;

TEST_F(ShapeDrawing, PolygonsAreFilledAndOutlinedAsTheItemSays)
{
    MapConfigItem item =
        WriteShapes("测区 一/地块.shp",
                    {{{"POLYGON((50 50,50 200,250 200,250 50,50 50),(100 100,150 100,150 150,100 100))"}}});
    ASSERT_TRUE(Show(item));
    EXPECT_EQ(map.GetMapConfig()[0].geometryType, GeometryType::Polygon);
    EXPECT_EQ(BoundsOf(blue), QRect(QPoint(50, 100), QPoint(250, 250)));
    EXPECT_EQ(ColorAt(Coordinate{110, 140}), green) << "holes are filled";

    item.width = 0;
    Show(item);
    EXPECT_TRUE(BoundsOf(blue).isNull());
    EXPECT_EQ(BoundsOf(green), QRect(50, 100, 200, 150));

    item.width = 5;
    item.fill = false;
    Show(item);
    EXPECT_EQ(BoundsOf(blue), QRect(QPoint(48, 98), QPoint(252, 252)));
    EXPECT_TRUE(BoundsOf(green).isNull());
}

TEST_F(ShapeDrawing, SmallPolygonsLieOnTopFromTheFirstLoad)
{
    Show(WriteShapes("a.shp", {{{BoxWkt(100, 100, 120, 120)}, {BoxWkt(10, 10, 300, 280)}}}));
    EXPECT_EQ(ColorAt(Coordinate{110, 100}), blue);
}

TEST_F(ShapeDrawing, ABlendedFillShowsTheLayerBeneath)
{
    CMapConfig config{WriteShapes("top.shp", {{{BoxWkt(50, 50, 200, 200)}}}),
                      WriteShapes("bottom.shp", {{{BoxWkt(100, 100, 300, 250)}}})};
    config[0].fillColor = MakeColorRef(255, 255, 0);
    config[0].blendFill = true;
    config[1].fillColor = MakeColorRef(0, 255, 255);
    map.SetMapConfig(config);
    EXPECT_EQ(ColorAt(Coordinate{150, 150}), green);
}

TEST_F(ShapeDrawing, TheFirstGeometryGivesTheTypeWithOrWithoutHeightsAndMeasures)
{
    for (const char* line :
         {"MULTILINESTRING((10 100,50 100),(70 100,90 100))", "LINESTRING Z(10 100 5,90 100 5)",
          "LINESTRING M(10 100 5,90 100 5)", "LINESTRING ZM(10 100 5 1,90 100 5 1)"}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(Reload(WriteShapes("a.shp", {{{""}, {line}}})));
        EXPECT_EQ(Layer().GetMapItem().geometryType, GeometryType::Line);
        EXPECT_EQ(BoundsOf(blue), QRect(QPoint(10, 200), QPoint(90, 200)));
    }
    EXPECT_FALSE(QFile::exists(Path("a.shc")));
}

TEST_F(ShapeDrawing, PointsAreSquaresThatGrowWhenSelected)
{
    Show(WriteShapes("a.shp", {{{PointWkt(100, 200)}}}));
    EXPECT_EQ(BoundsOf(blue), QRect(98, 98, 4, 4));
    EXPECT_THAT(Picked({100, 100}), ElementsAre(0));
    EXPECT_EQ(BoundsOf(red), QRect(96, 96, 8, 8));
}

TEST_F(ShapeDrawing, ATabFileDrawsOnlyItsFirstKindOfGeometryAndCountsFromOne)
{
    MapConfigItem item = WriteShapes("地块.tab", {.rows = {{BoxWkt(50, 50, 100, 100), {"甲"}},
                                                           {"LINESTRING(200 10,400 200)"},
                                                           {BoxWkt(120, 50, 150, 100)}},
                                                  .fields = {{"name"}},
                                                  .system = ""});
    item.kind = LayerKind::Tab;
    ASSERT_TRUE(Show(item));
    EXPECT_EQ(BoundsOf(blue), QRect(QPoint(50, 200), QPoint(150, 250)));
    EXPECT_THAT(Picked({40, 190}, {160, 260}), ElementsAre(1, 3));
    EXPECT_FALSE(QFile::exists(Path("地块.shc")));
    EXPECT_FALSE(Layer().SavePROJParameter());
}

TEST_F(ShapeDrawing, ALayerLoadedInvisibleStaysEmptyUntilItIsLoadedAgain)
{
    MapConfigItem item = WriteShapes("a.shp", {{{BoxWkt(50, 50, 100, 100)}}});
    item.visible = false;
    Show(item);
    item.visible = true;
    Show(item);
    EXPECT_TRUE(BoundsOf(green).isNull());
    EXPECT_THAT(Picked({75, 225}), IsEmpty());

    item.reload = true;
    Show(item);
    EXPECT_EQ(ColorAt(QPoint(75, 225)), green);
}

TEST_F(ShapePicking, PolygonsAreHitByTheirShapeNotTheirEnvelope)
{
    Show(WriteShapes(
        "a.shp", {{{"POLYGON((0 300,200 300,0 100,0 300))"},
                   {"MULTIPOLYGON(((250 20,250 50,280 50,250 20)),((300 20,300 90,390 90,390 20,300 20)))"},
                   {"POLYGON((250 290,350 190,350 290,250 190,250 290))"}}}));
    EXPECT_THAT(Picked({20, 20}), ElementsAre(0));
    EXPECT_THAT(Picked({180, 180}), IsEmpty());
    EXPECT_THAT(Picked({190, 190}, {150, 150}), IsEmpty());
    EXPECT_THAT(Picked({190, 190}, {90, 90}), ElementsAre(0));
    EXPECT_THAT(Picked({350, 250}), ElementsAre(1)) << "the second part";
    EXPECT_THAT(Picked({255, 45}, {310, 75}), ElementsAre(2)) << "a ring that crosses itself";
}

TEST_F(ShapePicking, LinesAreHitWhereTheyRun)
{
    Show(WriteShapes("a.shp", {{{"LINESTRING(0 300,200 100)"}}}));
    EXPECT_THAT(Picked({120, 20}, {180, 80}), IsEmpty());
    EXPECT_THAT(Picked({120, 20}, {180, 150}), ElementsAre(0));
    EXPECT_EQ(ColorAt(QPoint(50, 50)), red);
}

TEST_F(ShapePicking, ADragTakesTheFirst21PointsSpreadOverTheFile)
{
    ShapeContents points;
    for (int i = 0; i < 50; ++i) {
        points.rows.push_back({PointWkt(10 + 5 * i, 100)});
    }
    Show(WriteShapes("a.shp", points));
    // 50 points make three runs of 16.
    EXPECT_THAT(Picked({0, 0}, {399, 299}),
                ElementsAre(0, 16, 32, 1, 17, 33, 2, 18, 34, 3, 19, 35, 4, 20, 36, 5, 21, 37, 6, 22, 38));
}

TEST_F(ShapePicking, TheSelectionIsHighlightedUntilItIsClearedOrTheLayerStopsBeingSelectable)
{
    MapConfigItem item = WriteShapes("a.shp", {{{BoxWkt(50, 50, 100, 100)}, {BoxWkt(150, 50, 200, 100)}}});
    item.fill = false;
    Show(item);
    for (const int fid : {1, -1, 1, 3}) {
        Layer().AddSelectFID(fid);
    }
    EXPECT_THAT(Layer().GetSelectFIDArray(), ElementsAre(1));
    EXPECT_EQ(ColorAt(Coordinate{75, 175}), highlightFill);
    EXPECT_EQ(ColorAt(Coordinate{75, 75}), white);

    map.ClearSelect();
    EXPECT_EQ(ColorAt(Coordinate{75, 175}), white);

    Pick({75, 225});
    item.selectable = false;
    Show(item);
    EXPECT_THAT(Picked({75, 225}), IsEmpty());
}

} // namespace
} // namespace cartoview
