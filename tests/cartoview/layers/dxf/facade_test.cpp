#include "tests/cartoview/layers/dxf/groups.h"
#include "tests/cartoview/layers/layer_fixture.h"
#include "tests/support/source_tree.h"

#include <array>

namespace cartoview {
namespace {

using DxfFacadeTest = LayerFixture;

TEST_F(DxfFacadeTest, DrawingAppearsAtItsCoordinatesInItsOwnColours)
{
    MapConfigItem item =
        Item(LayerKind::Dxf, support::SourcePath("tests/cartoview/layers/dxf/data/site.dxf"));
    item.visible = false;
    ASSERT_TRUE(Show(item));
    EXPECT_EQ(captions, QStringList{item.path});
    EXPECT_THAT(percents, testing::Contains(100));
    EXPECT_FALSE(MapRange());

    item.visible = true;
    ASSERT_TRUE(Show(item));
    const RangeData range = MapRange().value();
    EXPECT_THAT((std::array{range.xMin, range.xMax, range.yMin, range.yMax}),
                testing::ElementsAre(2500000, 2500100, 500000, 500150));
    ViewFrom({range.xMin, range.yMin}, 0.4);
    Screenshot("dxf_facade");

    // The quarter disc of radius 10 about (10, 10), and the Chinese text that stands on (30, 10).
    EXPECT_EQ(BoundsOf(MakeColorRef(255, 191, 0)), QRect(QPoint(25, 250), QPoint(50, 275)));
    const QRect texts = BoundsOf(MakeColorRef(165, 0, 0));
    EXPECT_NEAR(texts.left(), 75, 3);
    EXPECT_NEAR(texts.bottom(), 275, 5);
    EXPECT_NE(BoundsOf(black), QRect()); // the dimension, white in the file

    item.visible = false;
    ASSERT_TRUE(Show(item));
    EXPECT_EQ(BoundsOf(black), QRect());
}

TEST_F(DxfFacadeTest, InfiniteLinesKeepTheirPlaceInADrawingThatWasNeverZoomed)
{
    const QString header = "9 $EXTMIN;10 1e20;20 1e20;9 $EXTMAX;10 -1e20;20 -1e20;0 ENDSEC;";
    const QString lines = "0 XLINE;62 1;10 500100;20 2500000;11 1;21 1;0 XLINE;62 5;10 500020;21 1;";
    ASSERT_TRUE(Show(Item(LayerKind::Dxf, Write("图纸.dxf", DxfBytes(header + lines + "0 EOF")))));
    EXPECT_FALSE(MapRange());
    ViewFrom({2500000, 500000});
    EXPECT_EQ(BoundsOf(red), QRect(QPoint(101, 1), QPoint(399, 299)));
    EXPECT_EQ(BoundsOf(blue), QRect(20, 0, 1, 300));
}

TEST_F(DxfFacadeTest, FileThatIsNoDrawingAndABrokenDrawingAreLeftOut)
{
    EXPECT_FALSE(Show(Item(LayerKind::Dxf, Path("missing.dxf"))));
    EXPECT_FALSE(Show(Item(LayerKind::Dxf, Write("empty.dxf", ""))));
    const QByteArray broken = DxfBytes("0 ENDSEC;0 POINT;62 1;10 9;20 9;0 POINT;x y;0 EOF");
    EXPECT_FALSE(Show(Item(LayerKind::Dxf, Write("broken.dxf", broken))));
    EXPECT_EQ(BoundsOf(red), QRect());
}

} // namespace
} // namespace cartoview
