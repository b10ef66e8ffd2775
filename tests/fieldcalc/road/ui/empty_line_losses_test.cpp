#include "tests/fieldcalc/app/ui/message_screenshot.h"
#include "tests/fieldcalc/road/ui/road_window_fixture.h"

namespace fieldcalc {
namespace {

using support::Click;
using support::TextOf;
using testing::ElementsAre;

/// The road of `WriteBend` with an empty line between its straight and its arc.
constexpr char bendWithGap[] = "CLINE FILE V1.0(Element)\nSTART CHAINAGE,500\nRN,A\nPT,2000,1000,\n"
                               "R.,100,0,\n\nCC,157.0796326795,100,\nR.,100,90,\n";

/// Three points, the middle one with spirals of 100 m about a radius of 300 m, with an empty line in the
/// header and one between the first two points.
constexpr char intersectionsWithGaps[] = "CLINE FILE V1.0(Intersection)\n\nSTART CHAINAGE,0\nRN,国道\n"
                                         "A,3380000,500000,0,0,0,0\n\n"
                                         "B,3381000,500000,100,300,100,0\n"
                                         "C,3381000,501000,0,0,0,0\n";

/// The road of `WriteBend` as the element window saves it.
QString SavedBend(const QString& startChainage)
{
    return "CLINE FILE V1.0(Element)\nSTART CHAINAGE," + startChainage +
           "\nRN,A                   \nPT,2000                ,1000                ,\n"
           "R.,100                 ,0.000000,\nCC,157.0796326795,100.0000000000,\n"
           "R.,100                 ,90.000000,\n";
}

class EmptyLineLosses : public RoadWindowFixture {
protected:
    /// The message that the batch button gives for the list, and what it wrote.
    std::pair<QString, QString> Batch(QDialog& window, const QString& button, const QString& list)
    {
        prompts.TakeTexts();
        ClickAndChoose(window, button, WriteText("list.txt", list));
        EXPECT_EQ(prompts.messages.size(), 1);
        if (!prompts.messages.empty()) {
            lastMessage = prompts.messages.front();
        }
        const QStringList texts = prompts.TakeTexts();
        return {texts.value(0), TextOf(Path("list.dat"))};
    }

    platform::Message lastMessage;
};

TEST_F(EmptyLineLosses, TheElementWindowShowsComputesAndSavesEveryElement)
{
    const QString path = WriteText("bend.rod", bendWithGap);
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        EXPECT_THAT(Column(window, 0), ElementsAre("点", "直线", "圆曲", "直线"));
        Click(window, "save");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("道路设计文件保存完毕!"));
        // The ends that the computation found, past the gap.
        EXPECT_THAT(Column(window, 1), ElementsAre("1000", "1100.0000", "1200.0000", "1200.0000"));
        EXPECT_THAT(Column(window, 7), ElementsAre("500.0000", "600.0000", "757.0796", "857.0796"));
        support::Screenshot(window, "losses-element-window");
    });
    EXPECT_EQ(TextOf(path), SavedBend("500.0000"));
    EXPECT_TRUE(TextOf(Path("bend.dat")).contains(",857.080,"));
}

/// The computations read an element wherever it stands, so the window takes none for a header line.
TEST_F(EmptyLineLosses, TheElementWindowKeepsEveryElementOfAHeaderThatLacksALine)
{
    const QString path = WriteText("bend.rod", "CLINE FILE V1.0(Element)\nRN,A\nPT,2000,1000,\nR.,100,0,\n"
                                               "CC,157.0796326795,100,\nR.,100,90,\n");
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        EXPECT_EQ(support::TextIn(window, "roadName"), "A");
        EXPECT_THAT(Column(window, 0), ElementsAre("点", "直线", "圆曲", "直线"));
        Click(window, "save");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("道路设计文件保存完毕!"));
        EXPECT_THAT(Column(window, 7), ElementsAre("0.0000", "100.0000", "257.0796", "357.0796"));
        support::Screenshot(window, "losses-element-window-short-header");
    });
    EXPECT_EQ(TextOf(path), SavedBend("0.0000"));
}

TEST_F(EmptyLineLosses, TheIntersectionWindowShowsComputesAndSavesEveryPoint)
{
    const QString path = WriteText("road.ip", intersectionsWithGaps);
    RunDialog(Command::RoadIntersectionMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        EXPECT_EQ(support::TextIn(window, "roadName"), "国道");
        EXPECT_THAT(Column(window, 0), ElementsAre("A", "B", "C"));
        support::Screenshot(window, "losses-intersection-window");
        Click(window, "compute");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("计算完毕，请查看图形部分!"));
        EXPECT_EQ(TextOf(Path("road.rod")).count("\nCL,"), 2);
        Click(window, "save");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据保存完毕!"));
    });
    EXPECT_EQ(TextOf(path), "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0.0000\nRN,国道" +
                                QString(16, u' ') +
                                "\n"
                                "         A,3380000.0000,500000.0000,0.0000,0.0000,0.0000,0.0000\n"
                                "         B,3381000.0000,500000.0000,100.0000,300.0000,100.0000,0.0000\n"
                                "         C,3381000.0000,501000.0000,0.0000,0.0000,0.0000,0.0000\n");
}

TEST_F(EmptyLineLosses, TheBatchesConvertAndCountEveryLineOfAList)
{
    const QString stations = "A,550,-3\nB,560,0\nC,570,0\n\nD,580,0\nE,99999,0\nF,590,0\n";
    const QString points = "A,1050,1997\nB,1060,2000\nC,1070,2000\n\nD,1080,2000\nE,0,0\nF,1090,2000\n";
    const QString converted = "       A,550.0000,-3.0000,1050.0000,1997.0000\r\n"
                              "       B,560.0000,0.0000,1060.0000,2000.0000\r\n"
                              "       C,570.0000,0.0000,1070.0000,2000.0000\r\n"
                              "       D,580.0000,0.0000,1080.0000,2000.0000\r\n"
                              "       F,590.0000,0.0000,1090.0000,2000.0000\r\n";
    const QString counted = "\n已转换5行,已跳过1行(不在线路范围内1行),行号: 6";
    platform::Message message;
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", WriteBend());
        EXPECT_EQ(Batch(window, "batchCoordinates", stations),
                  std::pair("坐标数据计算完毕!" + counted, converted));
        message = lastMessage;
        EXPECT_EQ(Batch(window, "batchChainage", points),
                  std::pair("里程偏距计算完毕!" + counted, converted));
    });
    ScreenshotMessage(message, "losses-batch-message");
    // The same road by its corner, where the intersection window's batches convert it.
    WriteText("bend.ip", "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0\nRN,A\nA,1000,2000,0,0,0,500\n"
                         "B,1200,2000,0,100,0,0\nC,1200,2200,0,0,0,0\n");
    RunDialog(Command::RoadIntersectionMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", Path("bend.ip"));
        EXPECT_EQ(Batch(window, "batchCoordinates", stations),
                  std::pair("坐标数据计算完毕!" + counted, converted));
    });
}

} // namespace
} // namespace fieldcalc
