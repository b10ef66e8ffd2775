#include "tests/fieldcalc/app/ui/message_screenshot.h"
#include "tests/fieldcalc/road/ui/road_window_fixture.h"

namespace fieldcalc {
namespace {

using testing::ElementsAre;

using BatchSlips = RoadWindowFixture;

TEST_F(BatchSlips, TheClosingMessageCountsAndNamesTheSkippedLinesByReason)
{
    const QString path = WriteBend();
    WriteText("stations.txt", "A,550,-3\nB,99999,0\nC,55O,0\nD,560,-3m\nE,570,\n");
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        ClickAndChoose(window, "batchCoordinates", Path("stations.txt"));
    });
    const QString message =
        "坐标数据计算完毕!\n已转换2行,已跳过3行(数字格式错误2行,不在线路范围内1行),行号: 2, 3, 4";
    ASSERT_EQ(prompts.messages.size(), 1);
    ScreenshotMessage(prompts.messages[0], "batch_skipped_lines_message");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(message));
    EXPECT_EQ(support::TextOf(Path("stations.dat")), "       A,550.0000,-3.0000,1050.0000,1997.0000\r\n"
                                                     "       E,570.0000,0.0000,1070.0000,2000.0000\r\n");
}

} // namespace
} // namespace fieldcalc
