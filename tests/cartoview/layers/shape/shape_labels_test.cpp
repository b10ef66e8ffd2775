#include "cartoview/layers/shape/shape_labels.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"

#include <atomic>

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShapeLabels : public ShapeFixture {
protected:
    static constexpr Extent range{0, 0, 100, 100};

    std::vector<CMap_ShapeText> LabelsOf(const ShapeContents& contents, int field = 0,
                                         const CancelToken& cancel = {})
    {
        const auto file = FeatureFile::Open(WriteShapes("a.shp", contents).path);
        FeatureStore store(file->FindGeometryType().value(), true);
        file->ForEachFeature({}, [&](const OGRFeature& feature) {
            store.LoadGeometry(static_cast<int>(feature.GetFID()), feature.GetGeometryRef(), noFillColor);
            return true;
        });
        store.Finish(file->FeatureCount(), Path("cache"));
        return LoadFieldData(*file, store, field, range, cancel);
    }

    /// East and north.
    std::vector<QPointF> PlacesOf(const QString& wkt)
    {
        std::vector<QPointF> places;
        for (const CMap_ShapeText& label : LabelsOf({{{wkt, {"a"}}}, {{"name"}}})) {
            places.emplace_back(label.position.y, label.position.x);
        }
        return places;
    }
};

TEST_F(ShapeLabels, ValuesAreShownInTheirShortForm)
{
    struct Case {
        ShapeContents::Field field;
        QString value;
        QString label;
        QString encoding{};
    };
    for (const Case& each :
         std::vector<Case>{{{"real", OFTReal}, "2.50", "2.5"},
                           {{"real", OFTReal}, "700.0", "700"},
                           {{"id", OFTInteger64, 10}, "4401060001", "4401060001"},
                           {{"name"}, " Main Street", "MainStreet"},
                           {{"name"}, "中山 路", "中山路"},
                           {{"A地块名称编号"}, "中山路", "中山路"}, // a name cut in mid-character
                           {{"name"}, "中山路", "中山路", "UTF-8"}}) {
        const auto labels = LabelsOf(
            {.rows = {{PointWkt(5, 5), {each.value}}}, .fields = {each.field}, .encoding = each.encoding});
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].text, each.label);
    }
    EXPECT_THAT(LabelsOf({{{PointWkt(5, 5), {" "}}}, {{"name"}}}), IsEmpty());
    EXPECT_THAT(LabelsOf({{{PointWkt(5, 5), {"a"}}}, {{"name"}}}, 1), IsEmpty());
}

TEST_F(ShapeLabels, EachPartIsLabelledWithinTheView)
{
    EXPECT_THAT(PlacesOf("MULTIPOINT(10 20,500 20,30 40)"), ElementsAre(QPointF(10, 20), QPointF(30, 40)));
    EXPECT_THAT(PlacesOf("LINESTRING(10 20,30 40,90 90)"), ElementsAre(QPointF(20, 30)));
    EXPECT_THAT(PlacesOf("LINESTRING(500 20,30 40,90 90)"), IsEmpty());
    EXPECT_THAT(PlacesOf(BoxWkt(10, 20, 30, 60)), ElementsAre(QPointF(20, 40)));
}

TEST_F(ShapeLabels, ThatOfAPolygonMovesTowardsTheCornersThatItCovers)
{
    EXPECT_THAT(PlacesOf(BoxWkt(-50, -50, 40, 60)), ElementsAre(QPointF(20, 30)));
    EXPECT_THAT(PlacesOf(BoxWkt(40, 60, 150, 150)), ElementsAre(QPointF(70, 80)));
    EXPECT_THAT(PlacesOf("POLYGON((-50 -50,-50 20,40 60,150 20,150 -50,-50 -50))"),
                ElementsAre(QPointF(40, 30)));
    EXPECT_THAT(PlacesOf("POLYGON((0 -50,0 150,40 150,40 60,120 60,120 -50,0 -50))"),
                ElementsAre(QPointF(20, 30)));
}

TEST_F(ShapeLabels, APolygonAroundTheViewIsLabelledAtItsCentreIfThatIsInside)
{
    EXPECT_THAT(PlacesOf(BoxWkt(-50, -50, 500, 500)), ElementsAre(QPointF(50, 50)));
    EXPECT_THAT(PlacesOf("POLYGON((-50 500,500 500,500 -50,-50 500))"), IsEmpty());
}

TEST_F(ShapeLabels, GatheringStopsAt200OrWhenTheDrawingIsNoLongerWanted)
{
    ShapeContents contents{{}, {{"name"}}};
    contents.rows.assign(250, {PointWkt(5, 5), {"a"}});
    EXPECT_EQ(LabelsOf(contents).size(), 200);

    const std::atomic<unsigned> latestRequest = 2;
    EXPECT_THAT(LabelsOf(contents, 0, CancelToken(latestRequest, 1)), IsEmpty());
}

TEST_F(ShapeLabels, AreDrawnCentredOnTheirPlaceInTheItemsHeight)
{
    MapConfigItem item = WriteShapes("a.shp", {{{BoxWkt(100, 100, 300, 200), {"天河区"}}}, {{"名称"}}});
    item.labelField = 0;
    item.labelHeight = 30;
    Show(item);
    EXPECT_NEAR(BoundsOf(black).center().x(), 200, 2);
    EXPECT_NEAR(BoundsOf(black).width(), 3 * 30, 6);
    Screenshot("shape_label");

    for (const auto& [asked, kept] : {std::pair(9, 13), {10, 10}, {250, 250}, {251, 13}}) {
        item.labelHeight = asked;
        Show(item);
        EXPECT_EQ(Layer().GetMapItem().labelHeight, kept);
    }
}

} // namespace
} // namespace cartoview
