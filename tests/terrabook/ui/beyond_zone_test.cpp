#include "platform/environment.h"
#include "tests/terrabook/ui/frame_fixture.h"

#include <ogr_geometry.h>

namespace terrabook {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class BeyondTheZone : public FrameFixture {
protected:
    void ChangeMeridian(const QString& meridian, const QString& command) const
    {
        RunDialog(command, [&](QDialog& dialog) {
            Type(dialog, "meridian", meridian);
            Click(dialog, "ok");
        });
    }
};

TEST_F(BeyondTheZone, AnEntityWithAVertexBeyondIsLeftOutAndTheUserIsToldOnce)
{
    // 125.3° E lies 11° from the factory meridian of 114°, where the projection places nothing.
    std::vector<Feature> features = Farm();
    features.push_back(LineFeature("远", {At(0.3, 0.3), At(0.3, 0.6), At(0.3, 1100)}));
    features.push_back(PointFeature("P9", At(0, 1100)));
    const QString path = Open(features);
    const QByteArray stored = BytesOf(path);
    ASSERT_THAT(prompts.messages, testing::SizeIs(1));
    ShowAsTheUserWould(prompts.messages[0], "project_beyond_zone_message");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("2个要素超出投影带范围,未显示"));
    EXPECT_TRUE(Shows(factory.colorLine1, PixelAt(At(0.2, 0.5))));
    ASSERT_TRUE(View().rect().contains(PixelAt(At(0.3, 0.3))));
    EXPECT_FALSE(Shows(factory.colorLine1, PixelAt(At(0.3, 0.3)))) << "the vertex of 远 within";
    Screenshot(*frame, "project_beyond_zone");

    // An import tells of what it adds, not again of what was told.
    Import(Write("巡线.trk", TrackFileBytes({"巡线", {At(0.1, 0.1), At(0.2, 0.2)}})));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    Import(Write("远线.trk", TrackFileBytes({"远线", {At(0.1, 0.1), At(0.2, 1100)}})));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("1个要素超出投影带范围,未显示"));
    Open(features);
    prompts.TakeTexts();

    // From 120° all lies within reach; from 127° only P9 does.
    ChangeMeridian("120", "settingsReload");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_TRUE(Shows(factory.colorLine1, PixelAt(PlaneOf(At(0.3, 0.3), "+ellps=WGS84 +lon_0=120"))));
    ChangeMeridian("127", "settings");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("5个要素超出投影带范围,未显示"));
    ChangeMeridian("127.5", "settingsReload");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("5个要素超出投影带范围,未显示"));
    EXPECT_EQ(BytesOf(path), stored);
}

TEST_F(BeyondTheZone, ABackgroundOfAllChinaShowsItsPartAboutTheMeridian)
{
    const char* wkt = "POLYGON((73.5 18,73.5 53.5,135 53.5,135 18,73.5 18))";
    OGRPolygon china;
    ASSERT_EQ(china.importFromWkt(&wkt), OGRERR_NONE);
    WritePolygonShapes(platform::CurrentFolders().program + "Map/中国地州界.shp", china, nullptr);
    RestartWith([](ConfigSettings& settings) { settings.bShowMap = true; });
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    ASSERT_EQ(View().Map().GetLayerCount(), 1);

    // All China in view, and more: the view's corners lie far beyond the reach.
    Run("zoomToData");
    Run("zoomOut");
    const QPoint centre(View().width() / 2, View().height() / 2);
    ClickMap(centre);
    ClickMap(centre);
    const QImage picture = Picture();
    Screenshot(*frame, "background_all_china");
    const QColor background = picture.pixelColor(2, picture.height() / 2);
    EXPECT_NE(picture.pixelColor(centre), background) << "the part about 114° E";
    const int row = centre.y();
    int drawn = 0;
    for (int column = 0; column < picture.width(); ++column) {
        drawn += picture.pixelColor(column, row) != background ? 1 : 0;
    }
    EXPECT_GT(drawn, picture.width() / 5);
    EXPECT_LT(drawn, picture.width() * 4 / 5) << "what lies beyond 6.7° from the meridian is not drawn";
}

} // namespace
} // namespace terrabook
