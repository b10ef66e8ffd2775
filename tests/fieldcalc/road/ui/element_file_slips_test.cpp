#include "tests/fieldcalc/app/ui/message_screenshot.h"
#include "tests/fieldcalc/road/ui/road_window_fixture.h"

namespace fieldcalc {
namespace {

using testing::ElementsAre;

using ElementWindowSlips = RoadWindowFixture;

TEST_F(ElementWindowSlips, TheWindowShowsAndStakesTheStartChainageAsTheCheckReadIt)
{
    const QString elements = "\nRN,A\nPT,2000,1000,\n R. , 100 ,\t0\t,\nCC,157.0796326795,100,\nR.,100,90,\n";
    const QString path =
        WriteText("bend.rod", "CLINE FILE V1.0(Element)\n\t START CHAINAGE ,\t500 " + elements);
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "newer" : "older");
        RunDialog(Command::RoadElementMode, [&](QDialog& window) {
            ClickAndChoose(window, "open", path);
            EXPECT_EQ(support::TextIn(window, "startChainage"), "500");
            if (newer) {
                support::Click(window, "newAlgorithm");
            }
            support::Click(window, "compute");
            support::Screenshot(window, newer ? "road-start-chainage-newer" : "road-start-chainage-older");
        });
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("道路设计文件保存完毕!"));
        const QStringList stakes = support::TextOf(Path("bend.dat")).split("\r\n");
        EXPECT_EQ(stakes.front().section(u',', 4, 4).toDouble(), 500);
        EXPECT_EQ(stakes.at(5).section(u',', 4, 4).toDouble(), 600) << stakes.at(5).toStdString();
    }

    const QString slipped =
        WriteText("slipped.rod", "CLINE FILE V1.0(Element)\nSTART CHAINAGE\t500" + elements);
    RunDialog(Command::RoadElementMode, [&](QDialog& window) { ClickAndChoose(window, "open", slipped); });
    ASSERT_EQ(prompts.messages.size(), 1);
    ScreenshotMessage(prompts.messages[0], "road-start-chainage-slipped");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("线路文件格式错误! 第2行\n" + slipped));
}

} // namespace
} // namespace fieldcalc
