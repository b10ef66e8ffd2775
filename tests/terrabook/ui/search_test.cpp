#include "tests/support/time_zone.h"
#include "tests/terrabook/ui/frame_fixture.h"

namespace terrabook {
namespace {

using namespace support;
using testing::Contains;

class SearchBar : public FrameFixture {
protected:
    QStringList Press(const QString& button) const
    {
        Click(*frame, button);
        return Results();
    }

    void Edit(const QString& name, const std::function<void(QDialog&)>& type) const
    {
        Search(name);
        WithDialog([&] { Click(*frame, "edit"); },
                   [&](QDialog& dialog) {
                       type(dialog);
                       Click(dialog, "ok");
                   });
    }
};

TEST_F(SearchBar, ListsTheFirstEntityOfThatWholeName)
{
    const ScopedTimeZone zone("CST-8");
    std::vector<Feature> features = Farm();
    features[0] = PointFeature(" P1 ", {.latitude = 30.5, .longitude = 114.25, .accuracy = 0.25F});
    features[3].name = "沟";
    Open(features);

    EXPECT_EQ(Search("p1"),
              QStringList({"点名:P1", "时间:2013/10/30-08:15:00", "时长:00:01:05", "纬度:030°30′00.0000″",
                           "经度:114°15′00.0000″", "高程:10.000", "卫星:8", "PDOP:1.500", "精度:0.250"}));
    EXPECT_EQ(Search("P"), QStringList{"未找到与之相关数据"});
    EXPECT_EQ(Search(""), QStringList{"请输入名称进行查找"});
    EXPECT_THAT(Search("沟"), testing::IsSupersetOf<QString>({"线名:沟", "点数:3"}));
    Choose(*frame, "filter", 3);
    EXPECT_THAT(Search("沟"), testing::IsSupersetOf<QString>({"面名:沟", "点数:4"}));
    EXPECT_EQ(Search("P1"), QStringList{"未找到与之相关数据"});
}

TEST_F(SearchBar, DeletesWhatWasFoundLastAndNoNamesake)
{
    std::vector<Feature> features = Farm();
    features[2].name = "P1";
    const QString path = Open(features);
    const QByteArray untouched = BytesOf(path);
    Choose(*frame, "filter", 2);
    Search("P1");
    prompts.WillAnswer(false);
    Press("delete");
    EXPECT_EQ(BytesOf(path), untouched);
    EXPECT_EQ(TextIn(*frame, "searchName"), "");

    Search("nothing");
    prompts.WillAnswer(true);
    Press("delete");
    EXPECT_EQ(Properties()["测点"], "2");
    EXPECT_EQ(Properties()["测线"], "0");
}

TEST_F(SearchBar, RefusesToChangeWhatIsNotOfTheOpenProject)
{
    EXPECT_EQ(Press("delete"), QStringList{"请先打开工程文件！"});
    Open(Farm(), "first.tgs");
    EXPECT_EQ(Press("edit"), QStringList{"请输入名称进行编辑"});
    Search("P1");
    const QString path = Open(Farm(), "second.tgs");
    const QByteArray untouched = BytesOf(path);
    EXPECT_EQ(Press("delete"), QStringList{"请先查找数据，确认后再删除"});

    Import(Write("walk.trk", TrackFileBytes({"P2", {At(0, 0), At(1, 0)}})));
    Import(Write("more.tgs", ProjectFileBytes({LineFeature("P1", {At(0, 0), At(1, 0)})})));
    for (const auto& [filter, name] : {std::pair{4, "P2"}, {2, "P1"}}) {
        Choose(*frame, "filter", filter);
        ASSERT_GT(Search(name).size(), 1);
        EXPECT_EQ(Press("delete"), QStringList{MessageFor(EditResult::NotInProject)});
        EXPECT_EQ(Press("edit"), QStringList{MessageFor(EditResult::NotInProject)});
    }
    EXPECT_EQ(BytesOf(path), untouched);
}

TEST_F(SearchBar, AnEditReachesTheFile)
{
    const QString path = Open(Farm());
    Edit("沟", [&](QDialog& dialog) {
        Type(dialog, "name", "水渠");
        Type(dialog, "direction", "-2");
        for (const char* wrong : {"1,5", "1e39"}) {
            Type(dialog, "horizontalDistance", wrong);
            Click(dialog, "ok");
            EXPECT_TRUE(dialog.isVisible());
        }
        Type(dialog, "horizontalDistance", "1.25");
        Screenshot(dialog, "edit");
    });

    Restart();
    frame->OpenFromCommandLine(path);
    ClickMap(PixelAt(At(0.2, 0.5)));
    EXPECT_EQ(Properties()["名称"], "水渠");
    EXPECT_EQ(Properties()["方向"], "-1");
    EXPECT_EQ(Properties()["水平距离(米)"], "1.250");
}

TEST_F(SearchBar, AnEditThatChangesNothingOrFailsLeavesFileAndImports)
{
    std::vector<Feature> features = Farm();
    features[0].direction = 123.45678F;
    features[0].name = "P1 ";
    const QString path = Open(features);
    const QByteArray untouched = BytesOf(path);
    Import(Write("walk.trk", TrackFileBytes({"巡查", {At(0, 0), At(1, 0)}})));

    Edit("P1", [](QDialog&) {});
    Edit("沟", [](QDialog& dialog) { Type(dialog, "direction", "0.7"); });
    Edit("P1", [](QDialog& dialog) { Type(dialog, "name", ""); });
    {
        const FullDisk fullDisk;
        Edit("P1", [](QDialog& dialog) { Type(dialog, "name", "P9"); });
    }
    EXPECT_EQ(prompts.TakeTexts(), QStringList({"数据名称不能为空!", MessageFor(EditResult::Unwritable)}));
    EXPECT_EQ(BytesOf(path), untouched);
    EXPECT_THAT(Search("巡查"), Contains("航迹点个数:2"));
}

} // namespace
} // namespace terrabook
