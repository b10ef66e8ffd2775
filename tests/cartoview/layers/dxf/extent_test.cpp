#include "tests/cartoview/layers/dxf/groups.h"
#include "tests/cartoview/layers/layer_fixture.h"

#include <array>

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Survey axes: north is DXF Y, east DXF X.
using Box = std::array<double, 4>; ///< north from, north to, east from, east to

constexpr char noHeader[] = "0 SECTION;2 HEADER;9 $ACADVER;1 AC1015;0 ENDSEC;";
constexpr char neverWidened[] = "0 SECTION;2 HEADER;9 $EXTMIN;10 1e20;20 1e20;30 1e20;"
                                "9 $EXTMAX;10 -1e20;20 -1e20;30 -1e20;0 ENDSEC;";

/// A line from (500010, 2500020) to (500030, 2500060) in DXF axes.
constexpr char modelLine[] = "0 LINE;8 0;10 500010;20 2500020;11 500030;21 2500060;";
constexpr Box modelLineBox{2500020, 2500060, 500010, 500030};

QString Header(double minX, double minY, double maxX, double maxY)
{
    return QString("0 SECTION;2 HEADER;9 $EXTMIN;10 %1;20 %2;9 $EXTMAX;10 %3;20 %4;0 ENDSEC;")
        .arg(minX, 0, 'f')
        .arg(minY, 0, 'f')
        .arg(maxX, 0, 'f')
        .arg(maxY, 0, 'f');
}

QString Drawing(const QString& header, const QString& blocks, const QString& entities)
{
    return header + "0 SECTION;2 BLOCKS;" + blocks + "0 ENDSEC;0 SECTION;2 ENTITIES;" + entities +
           "0 ENDSEC;0 EOF";
}

class DxfLayerExtent : public LayerFixture {
protected:
    std::optional<Box> RangeOf(const QString& drawing)
    {
        MapConfigItem item = Item(LayerKind::Dxf, Write("plan.dxf", DxfBytes(drawing)));
        item.reload = true;
        if (!Show(item)) {
            return std::nullopt;
        }
        const std::optional<RangeData> range = MapRange();
        return range ? std::optional(Box{range->xMin, range->xMax, range->yMin, range->yMax}) : std::nullopt;
    }
};

TEST_F(DxfLayerExtent, TheHeadersExtentGrowsToHoldTheModelSpace)
{
    const struct {
        const char* what;
        QString drawing;
        Box box;
    } cases[] = {
        {"no header extent", Drawing(noHeader, {}, modelLine), modelLineBox},
        {"a header extent never widened", Drawing(neverWidened, {}, modelLine), modelLineBox},
        {"a header that holds everything",
         Drawing(Header(500000, 2500000, 500100, 2500100), {}, modelLine),
         {2500000, 2500100, 500000, 500100}},
        {"a stale header",
         Drawing(Header(500000, 2500000, 500020, 2500040), {}, modelLine),
         {2500000, 2500060, 500000, 500030}},
        {"a circle",
         Drawing(noHeader, {}, "0 CIRCLE;8 0;10 500050;20 2500040;40 5;"),
         {2500035, 2500045, 500045, 500055}},
        {"a sheet of paper space",
         Drawing(noHeader, {}, QString(modelLine) + "0 LINE;8 0;67 1;11 420;21 297;"), modelLineBox},
        {"a sheet of paper space beside a header that holds the model space",
         Drawing(Header(500000, 2500000, 500100, 2500100), {},
                 QString(modelLine) + "0 LINE;8 0;67 1;11 420;21 297;"),
         {2500000, 2500100, 500000, 500100}},
        {"the paper-space blocks",
         Drawing(noHeader,
                 "0 BLOCK;8 0;2 *Paper_Space;0 LINE;8 0;67 1;11 420;21 297;0 ENDBLK;"
                 "0 BLOCK;8 0;2 *Paper_Space0;0 LINE;8 0;11 12;21 9;0 ENDBLK;",
                 modelLine),
         modelLineBox},
        {"an insert of a block defined at the origin",
         Drawing(noHeader, "0 BLOCK;8 0;2 mark;0 LINE;8 0;11 1;21 2;0 ENDBLK;",
                 "0 INSERT;8 0;2 mark;10 500000;20 2500000;0 INSERT;8 0;67 1;2 mark;10 7;20 7;"),
         {2500000, 2500002, 500000, 500001}},
    };
    for (const auto& [what, drawing, box] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THAT(RangeOf(drawing), testing::Optional(ElementsAreArray(box)));
    }
}

TEST_F(DxfLayerExtent, ADrawingOfOnlyPaperSpaceOrInfiniteLinesHasNone)
{
    EXPECT_FALSE(RangeOf(Drawing(noHeader, {}, "0 LINE;8 0;67 1;11 420;21 297;")));
    EXPECT_FALSE(RangeOf(Drawing(neverWidened, {}, "0 XLINE;8 0;10 5;20 5;11 1;21 0;")));
}

TEST_F(DxfLayerExtent, ADrawingWithoutHeaderExtentIsInTheFullViewWithTheOtherLayers)
{
    const MapConfigItem points = Item(LayerKind::PointFile, Write("points.dat", "K1,2400000,490000,0,\r\n"));
    const MapConfigItem drawing =
        Item(LayerKind::Dxf, Write("plan.dxf", DxfBytes(Drawing(noHeader, {}, modelLine))));
    CMapConfig config{points, drawing};
    EXPECT_THAT(map.SetMapConfig(config), testing::IsEmpty());
    ASSERT_EQ(map.GetLayerCount(), 2);
    const RangeData range = MapRange().value();
    EXPECT_THAT((Box{range.xMin, range.xMax, range.yMin, range.yMax}),
                ElementsAre(2400000, 2500060, 490000, 500030));
}

} // namespace
} // namespace cartoview
