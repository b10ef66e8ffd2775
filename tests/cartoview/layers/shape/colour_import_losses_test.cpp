#include "cartoview/shape_fill_colors.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"

namespace cartoview {
namespace {

using testing::ElementsAre;

using ColourImportLosses = ShapeFixture;

/// An empty line, or one of blanks, in the middle of an import holds back none of the lines below it.
TEST_F(ColourImportLosses, AnImportColoursEveryValuePastAnEmptyLine)
{
    const MapConfigItem item = WriteShapes("地块.shp", {{{BoxWkt(0, 0, 50, 50), {"耕地"}},
                                                         {BoxWkt(100, 0, 150, 50), {"林地"}},
                                                         {BoxWkt(200, 0, 250, 50), {"水田"}}},
                                                        {{"用途"}}});
    Show(item);
    CShapeConfigFillColor& colors = Layer().GetShapeConfigFillColor();
    const QString import =
        WriteText("colors.csv", "用途,R,G,B\r\n耕地,255,0,0\r\n\r\n林地,0,0,255\r\n \t\r\n水田,255,0,0\r\n");
    EXPECT_EQ(colors.ModeifyColorConfig(import, {}), "用途");
    ASSERT_TRUE(colors.SetConfigFiledIndex(0));
    Reload(item);
    EXPECT_THAT((std::vector{ColorAt(Coordinate{25, 25}), ColorAt(Coordinate{25, 125}),
                             ColorAt(Coordinate{25, 225})}),
                ElementsAre(red, blue, red));
}

} // namespace
} // namespace cartoview
