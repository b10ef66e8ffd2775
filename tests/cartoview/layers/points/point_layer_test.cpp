#include "cartoview/layers/points/point_layer.h"
#include "platform/format.h"
#include "tests/cartoview/layers/layer_fixture.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/proj_judge.h"

#include <numeric>

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

class PointLayer : public LayerFixture {
protected:
    MapConfigItem WritePoints(const QString& text)
    {
        MapConfigItem item = Item(LayerKind::PointFile, WriteText("测区 一/控制点.dat", text));
        item.width = 3;
        item.fill = false;
        item.reload = true;
        return item;
    }

    void Import(const QString& text)
    {
        layer.SetMapItem(WritePoints(text));
        ASSERT_TRUE(layer.ImportData());
    }

    CMap_DAT layer{Context()};
};

TEST_F(PointLayer, PointsAreSquaresLabelledByNameOrCode)
{
    MapConfigItem item = WritePoints("甲,200.4,100,5.5,水准点标石\r\n");
    ASSERT_TRUE(Show(item));
    EXPECT_THAT(captions, ElementsAre(item.path));
    EXPECT_THAT(percents, ElementsAre(0, 100));
    EXPECT_EQ(BoundsOf(blue), QRect(97, 97, 6, 6));
    EXPECT_TRUE(BoundsOf(black).isNull());

    item.labelField = 0;
    Show(item);
    const QRect name = BoundsOf(black);
    EXPECT_TRUE(QRect(105, 92, 16, 22).contains(name));

    item.labelField = 1;
    Show(item);
    EXPECT_GT(BoundsOf(black).width(), 4 * name.width());

    Pick({98, 98}, {102, 102});
    EXPECT_EQ(ColorAt(QPoint(100, 100)), highlightFill);
    EXPECT_EQ(BoundsOf(red), QRect(95, 95, 10, 10));
    item.reload = false;
    item.selectable = false;
    Show(item);
    Pick({98, 98}, {102, 102});
    EXPECT_TRUE(BoundsOf(red).isNull());
}

TEST_F(PointLayer, TheRouteJoinsAllPointsInViewOrNot)
{
    MapConfigItem item = WritePoints("起点,250,50\n转点,250,300\n远点,-1e12,300");
    item.fill = true;
    item.labelField = 0;
    Show(item);
    EXPECT_EQ(ColorAt(QPoint(200, 50)), blue);
    EXPECT_EQ(ColorAt(QPoint(300, 299)), blue);
    Screenshot("points");

    item.labelField = MapConfigItem::noLabels;
    Show(item);
    EXPECT_TRUE(QRect(50, 50, 262, 20).contains(BoundsOf(black))) << "the numbers";
}

TEST_F(PointLayer, LinesWithoutAPositionAreDropped)
{
    ASSERT_TRUE(Show(WritePoints("点名,北,东\n\nA,0.00005,500\nB,nan,500\nC,500,inf\nD,1e999,500\nE,500\n"
                                 "F,3500000.1,500000.2\n G,3500010.5m,499000,,,extra ")));
    EXPECT_THAT(MapRange(), Optional(FieldsAre(3500000.1, 3500010.5, 499000, 500000.2)));

    ASSERT_TRUE(Show(WritePoints("")));
    EXPECT_FALSE(MapRange());
    EXPECT_FALSE(Show(Item(LayerKind::PointFile, Path("missing.dat"))));
}

TEST_F(PointLayer, SmallCoordinatesAreDegrees)
{
    const support::ProjJudge judge("+proj=tmerc +ellps=krass +lon_0=114 +x_0=500000");
    const auto northWest = judge.Forward(support::AtDegrees(30.001, 114.2));
    const auto southEast = judge.Forward(support::AtDegrees(30, 114.201));
    const QString points = "A,30.001,114.2\nB,30,114.201\n";
    Show(WritePoints(points));
    const auto near = [](double value) { return testing::DoubleNear(value, 0.001); };
    EXPECT_THAT(MapRange(), Optional(FieldsAre(near(southEast.north), near(northWest.north),
                                               near(northWest.east), near(southEast.east))));

    ViewAround({southEast.north, southEast.east});
    EXPECT_EQ(ColorAt(Coordinate{northWest.north, northWest.east}), blue);
    Pick({197, 147}, {203, 153});
    EXPECT_EQ(ColorAt(QPoint(200, 150)), highlightFill);

    Show(WritePoints(points + "C,30,180"));
    EXPECT_THAT(MapRange(), Optional(FieldsAre(30, 30.001, 114.2, 180)));
}

TEST_F(PointLayer, APickTakesTheFirst21)
{
    QString text;
    for (int number = 0; number < 30; ++number) {
        text += platform::Format("P{},200,{}\n", number, 300 - number);
    }
    Import(text);
    layer.SelectEntity({350, 150}, {0, 0});
    std::vector<int> first(21);
    std::iota(first.begin(), first.end(), 0);
    EXPECT_EQ(layer.GetSelectFIDArray(), first);

    layer.AddSelectFID(30);
    QImage picture = Picture();
    QPainter painter(&picture);
    layer.DrawSelectEntity(painter);
    EXPECT_EQ(ToColorRef(picture.pixelColor(280, 100)), highlightFill);

    Import(text);
    EXPECT_THAT(layer.GetSelectFIDArray(), IsEmpty());
}

TEST_F(PointLayer, PointsAreFoundByNameOrCode)
{
    using enum CMap_DAT::Search;
    Import("K1,200,300,7.5,井\n井2,210,310,0,K\nk3,220,320");
    EXPECT_EQ(layer.FindData("井", -5, NameOrCode), 0);
    EXPECT_EQ(layer.FindData("井", 0, Name), 1);
    EXPECT_EQ(layer.FindData("K", 0, Code), 1);
    EXPECT_EQ(layer.FindData("K", 2, NameOrCode), std::nullopt);
    EXPECT_EQ(layer.FindData("", 2, Code), 2);

    EXPECT_THAT(layer.GetPointData(0)->GetPoint(), FieldsAre(200, 300, 7.5));
    EXPECT_THAT(layer.GetRangeByID(1), FieldsAre(210, 310, 210, 310));
    EXPECT_TRUE(layer.GetRangeByID(3).IsEmpty());
}

TEST_F(PointLayer, DamagedFilesDoNoHarm)
{
    for (const char* text :
         {"甲,200.5,100,5,井\r\n乙,120,300.25,6,路\r\n", "甲,30.5,114,5,井\n乙,31,115.25\n"}) {
        MapConfigItem item = WritePoints(text);
        item.fill = true;
        item.labelField = 0;
        support::ForEachDamagedFile(item.path, [&] { Exercise(item); });
    }
}

} // namespace
} // namespace cartoview
