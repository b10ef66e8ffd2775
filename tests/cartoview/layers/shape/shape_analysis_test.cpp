#include "cartoview/analyse_result.h"
#include "cartoview/layers/ogr_geometry.h"
#include "cartoview/shape_fill_colors.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

class ShapeAnalysis : public ShapeFixture {
protected:
    static QStringList Values(const CAnalyseResult& result, int hit)
    {
        QStringList values;
        for (int field = 0; field < result.GetFieldCount(); ++field) {
            values.append(result.GetDataFieldName(field) + u'=' +
                          result.GetResultData(hit)->GetDataFieldValue(field));
        }
        return values;
    }

    CAnalyseResult result;
};

TEST_F(ShapeAnalysis, ReportsTheChosenFieldsColourAreaAndOutlineOfEachCutFeature)
{
    const QString twoParts = "MULTIPOLYGON(((0 0,0 20,30 20,30 0,0 0)),((50 0,50 20,60 20,60 0,50 0)))";
    Show(WriteShapes("a.shp", {{{twoParts, {"4401060001", "x", "张 三", "1.5"}},
                                {"POLYGON((40 40,70 40,70 10,40 40))"},
                                {BoxWkt(10, 15, 20, 25), {"7"}}},
                               {{"编号", OFTInteger64, 10}, {"skip"}, {"户主"}, {"rate", OFTReal}}}));
    CShapeConfigFillColor& colors = Layer().GetShapeConfigFillColor();
    colors.SetConfigFiledIndex(0);
    colors.SetFiledColor(1, red);

    // It overlaps the first part, touches the second and the box, and meets only the triangle's envelope.
    const OGRPolygon redLine = MakeBox({10, 20, 22.5, 50});
    EXPECT_THAT(Layer().GetIntersectEntity(redLine), Optional(ElementsAre(0)));
    ASSERT_TRUE(Layer().RedLineAnalyse(redLine, result, true, {true, false}));
    ASSERT_EQ(result.GetResultCount(), 1);
    EXPECT_THAT(Values(result, 0), ElementsAre("编号=4401060001", "户主=张 三", testing::_, "FillColor=255",
                                               "JoinArea=100.000000"));
    EXPECT_THAT((std::array{result.GetFieldType(0), result.GetFieldType(1), result.GetFieldType(2),
                            result.GetFieldType(3), result.GetFieldType(4)}),
                ElementsAre(FieldType::Integer, FieldType::Text, FieldType::Real, FieldType::Integer,
                            FieldType::Real));

    const CResultData& hit = *result.GetResultData(0);
    EXPECT_EQ(hit.GetPointCount(), 10);
    EXPECT_EQ(hit.GetPolygonFirstPtIndex(1), 5);
    EXPECT_THAT(hit.GetPoint(2), FieldsAre(30, 20, 0));
}

TEST_F(ShapeAnalysis, FindsAnOverlapNarrowerThanSinglePrecisionInALayerLoadedInvisible)
{
    MapConfigItem item = WriteShapes("a.shp", {{{BoxWkt(38'500'000, 100, 38'500'101.5, 200)}}});
    item.visible = false;
    Show(item);
    ASSERT_TRUE(Layer().RedLineAnalyse(MakeBox({0, 38'500'101, 300, 38'500'200}), result, false, {}));
    ASSERT_EQ(result.GetResultCount(), 1);
    EXPECT_THAT(Values(result, 0), ElementsAre("FID=0", "FillColor=-1", "JoinArea=50.000000"));
    EXPECT_EQ(result.GetResultData(0)->GetPointCount(), 0);
}

TEST_F(ShapeAnalysis, NeedsALayerOfPolygons)
{
    Show(WriteShapes("a.shp", {{{"LINESTRING(0 0,50 50)"}}}));
    result.AddField(FieldType::Text, "earlier");
    EXPECT_FALSE(Layer().RedLineAnalyse(MakeBox({0, 0, 99, 99}), result, false, {}));
    EXPECT_EQ(result.GetFieldCount(), 0);
    EXPECT_FALSE(Layer().GetIntersectEntity(MakeBox({0, 0, 99, 99})));
}

} // namespace
} // namespace cartoview
