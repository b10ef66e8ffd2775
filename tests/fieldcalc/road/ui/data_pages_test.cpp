#include "platform/environment.h"
#include "tests/fieldcalc/road/ui/road_window_fixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using support::TextIn;
using support::TextOf;
using support::Type;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Entries = std::vector<std::pair<QString, QString>>;

const QString saved = "道路设计文件保存完毕!";

class RoadDataPages : public RoadWindowFixture {
protected:
    static QString Row(const QDialog& window, int row)
    {
        QStringList cells;
        for (int column = 0; column < List(window).columnCount(); ++column) {
            cells.append(List(window).item(row, column)->text());
        }
        return cells.join(u'|');
    }

    static QString FirstColumn(const QDialog& window) { return Column(window, 0).join(u' '); }

    static void Select(const QDialog& window, const std::vector<int>& rows)
    {
        List(window).clearSelection();
        for (const int row : rows) {
            List(window).setRangeSelected({row, 0, row, List(window).columnCount() - 1}, true);
        }
    }

    static void Fill(const QDialog& dialog, const Entries& entries)
    {
        for (const auto& [name, text] : entries) {
            if (name == "kind") {
                support::Choose(dialog, name, QStringList{"点", "直线", "圆曲", "缓曲"}.indexOf(text));
            } else {
                Type(dialog, name, text);
            }
        }
    }

    static void Use(QDialog& window, const QString& button, const std::function<void(QDialog&)>& use)
    {
        support::WithDialog([&] { Click(window, button); }, use);
    }

    static void Enter(QDialog& window, const Entries& entries, const QString& button = "insert")
    {
        Use(window, button, [&](QDialog& dialog) {
            Fill(dialog, entries);
            support::Screenshot(dialog, "road-entry-" + entries.front().first);
            Click(dialog, "ok");
        });
    }

    [[nodiscard]] std::string Text(const QString& name) const { return TextOf(Path(name)).toStdString(); }
};

TEST_F(RoadDataPages, OnlyOneCommandOpensAWindowWithoutAJob)
{
    Restart();
    Run(Command::RoadElementMode);
    Run(Command::RoadIntersectionMode);
    Run(Command::EggCurve);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请新建或打开工程文件!", "请新建或打开工程文件!"));
    RunDialog(Command::RoadIntersectionModeNoJob, [&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "道路设计成果");
        for (const char* button : {"save", "compute", "cogo", "insert"}) {
            Click(window, button);
        }
        ClickAndChoose(window, "batchChainage", WriteText("points.txt", "A,1,2\n"));
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("文件名为空，请新建或打开线路文件!"));
    });
}

TEST_F(RoadDataPages, ElementsAreEnteredSavedReopenedAndStaked)
{
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "new", Path("road.rod"));
        Fill(window, {{"roadName", "国道"}, {"startChainage", "505"}, {"interval", "50"}});
        Enter(window, {{"kind", "点"}, {"north", "3380000"}, {"east", "500000"}});
        Enter(window, {{"kind", "直线"}, {"azimuth", "90"}, {"length", "100"}});
        Enter(window, {{"kind", "缓曲"}, {"radius", "-300"}, {"length", "100"}});
        Enter(window, {{"kind", "圆曲"}, {"radius", "-300"}, {"length", "150"}});
        Click(window, "save");
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(saved));
    EXPECT_EQ(Text("road.rod"), "CLINE FILE V1.0(Element)\nSTART CHAINAGE,505.0000\nRN,国道                \n"
                                "PT,500000              ,3380000             ,\n"
                                "R.,100                 ,90.000000,\n"
                                "CL,100.0000000000,173.2050807569,\nCC,150.0000000000,-300.0000000000,\n");
    EXPECT_THAT(Text("road.dat"), HasSubstr("2       ,3380000.0000,500045.0000,0.0,550.000,"));
    EXPECT_FALSE(QFile::exists(Path("road.kml")));
    EXPECT_FALSE(QFile::exists(platform::CurrentFolders().home + "aroad.txt"));
    EXPECT_EQ(TextOf(platform::CurrentFolders().program + "aroad.txt"),
              "PT,3380000.0000,500000.0000\r\n,R.,100.0000,90.000000,CC,150.0000000000,-300.0000000000,");

    const std::string firstSave = Text("road.rod");
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", Path("road.rod"));
        EXPECT_EQ(TextIn(window, "roadName"), "国道");
        Fill(window, {{"offset", "2.5"}});
        Click(window, "wholeInterval");
        Click(window, "writeKml");
        Click(window, "compute");
        EXPECT_EQ(Row(window, 0), "点|3380000|500000|||||505.0000");
        EXPECT_EQ(Row(window, 1), "直线|3380000.0000|500100.0000|90.000000||100||605.0000");
        // The clothoid's series for R 300 and L 100 gives x = 99.7226 and y = 5.5445.
        EXPECT_EQ(Row(window, 2), "缓曲|3380005.5445|500199.7226||300.0000|100.0000000000||705.0000");
        EXPECT_TRUE(Row(window, 3).endsWith("|028:38:52.4031|855.0000"));
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(saved));
    EXPECT_EQ(Text("road.rod"), firstSave);
    EXPECT_THAT(Text("road_2.500.dat"), HasSubstr("2       ,3379997.5000,500020.0000,0.0,525.000,"));
    EXPECT_TRUE(QFile::exists(Path("road_2.kml")));
}

TEST_F(RoadDataPages, TheElementDialogOffersOnlyTheFieldsOfItsKind)
{
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", WriteBend());
        Use(window, "insert", [](QDialog& dialog) {
            EXPECT_FALSE(Child(dialog, "ok").isEnabled());
            const QStringList offered{"north east", "azimuth length", "radius length", "radius length"};
            for (int kind = 0; kind < offered.size(); ++kind) {
                support::Choose(dialog, "kind", kind);
                QStringList names{"north", "east", "azimuth", "radius", "length", "deflection", "chainage"};
                names.removeIf([&](const QString& name) { return !Child(dialog, name).isEnabled(); });
                EXPECT_EQ(names.join(u' '), offered[kind]);
            }
        });
        Select(window, {2});
        Enter(window, {{"radius", "1,200"}}, "modify");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("输入内容不能包含逗号或换行!"));
        Enter(window, {{"radius", "1200"}}, "modify");
        EXPECT_EQ(Row(window, 2), "圆曲||||1200|157.0796326795||");
        EXPECT_EQ(FirstColumn(window), "点 直线 圆曲 直线");
    });
}

TEST_F(RoadDataPages, PastedLineBreaksNeverReachTheFile)
{
    const auto paste = [](const QDialog& dialog, const QString& name, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Child<QLineEdit>(dialog, name).selectAll();
        Child<QLineEdit>(dialog, name).paste();
    };
    const QString path = WriteBend();
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        Select(window, {1});
        Use(window, "modify", [&](QDialog& dialog) {
            paste(dialog, "length", "120\n130\n");
            Click(dialog, "ok");
            paste(dialog, "length", "120\n");
            Click(dialog, "ok");
        });
        paste(window, "roadName", "京港澳高速公路连接线一标段\n");
        Click(window, "save");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("输入内容不能包含逗号或换行!", saved));

        ClickAndChoose(window, "open", path);
        EXPECT_EQ(FirstColumn(window), "点 直线 圆曲 直线");
        EXPECT_EQ(Row(window, 1), "直线|||0.000000||120||");
    });
}

TEST_F(RoadDataPages, AFaultyRoadIsSavedButGetsNoStakes)
{
    const QString path =
        WriteText("bad.rod", "x\nx\nx\nPT,0,0,\nR.,10,5,\nnote\nCL,10,50,\nR.,10,5,\nR.,1,5,");
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        Click(window, "save");
        EXPECT_THAT(prompts.TakeTexts(),
                    ElementsAre("缓和曲线输入错误!\r\n前面直线，后面接圆曲!", "线路计算错误!"));
        EXPECT_EQ(FirstColumn(window), "点 直线 缓曲 直线 直线");
        EXPECT_EQ(List(window).currentRow(), 3);

        Click(window, "newAlgorithm");
        Click(window, "save");
        Click(window, "cogo");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("线路计算错误!", "线路计算错误!"));
    });
    EXPECT_EQ(TextOf(path).count(u'\n'), 8);
    EXPECT_FALSE(QFile::exists(Path("bad.dat")));
}

TEST_F(RoadDataPages, FileErrorsLeaveTheFileAndTheListAlone)
{
    const QString path = WriteBend();
    const QString before = TextOf(path);
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        ClickAndChoose(window, "open", Path("gone.rod"));
        ClickAndChoose(window, "new", Path("no/folder.rod"));
        const support::FullDisk full;
        Click(window, "save");
        EXPECT_EQ(FirstColumn(window), "点 直线 圆曲 直线");
    });
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("无法读取文件!\n" + Path("gone.rod"), "无法写入文件!\n" + Path("no/folder.rod"),
                            "无法写入文件!\n" + path));
    EXPECT_EQ(TextOf(path), before);
}

TEST_F(RoadDataPages, RowsAreInsertedAndDeletedWhereTheSelectionIs)
{
    RunDialog(Command::RoadIntersectionMode, [&](QDialog& window) {
        ClickAndChoose(window, "new", Path("road.ip"));
        Enter(window, {{"name", "B"}, {"north", "1"}, {"east", "2"}});
        Enter(window, {{"name", "E"}, {"north", "1"}, {"east", "2"}});
        for (const auto& [before, name] : {std::pair{false, "C"}, {true, "A"}}) {
            Select(window, {0});
            prompts.WillAnswer(before);
            Enter(window, {{"name", name}, {"north", "1"}, {"east", "2"}});
        }
        Select(window, {3, 2});
        Enter(window, {{"name", "D"}, {"north", "1"}, {"east", "2"}});
        EXPECT_EQ(FirstColumn(window), "A B C D E");

        Select(window, {0, 2, 3});
        for (const bool yes : {true, false, true}) {
            prompts.WillAnswer(yes);
        }
        Click(window, "delete");
        EXPECT_EQ(FirstColumn(window), "B C E");

        prompts.TakeTexts();
        prompts.WillAnswer(true);
        Click(window, "delete");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("没有选中任何项,是否结束选择!\n"));
    });
    EXPECT_THAT(Text("road.ip"), IsEmpty());
}

TEST_F(RoadDataPages, IntersectionsAreOpenedSavedComputedAndStaked)
{
    const QString userFile = WriteText("road.DY", "100\nQD 500000 3380000\nJD1 500000 3380500 100\n");
    RunDialog(Command::RoadIntersectionMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", userFile);
        EXPECT_EQ(TextIn(window, "roadFile"), Path("road.ip"));
        Enter(window, {{"name", "终点"}, {"north", "3380500"}, {"east", "500500"}});
        Click(window, "compute"); // of the two points saved so far
        Click(window, "save");
        Click(window, "compute");
        EXPECT_THAT(prompts.TakeTexts(),
                    ElementsAre("线路计算错误!", "数据保存完毕!", "计算完毕，请查看图形部分!"));
        support::Screenshot(window, "road-intersections");

        Type(window, "interval", "25");
        Click(window, "includeIntersections");
        Use(window, "cogo", [](QDialog& dialog) { Click(dialog, "cancel"); });
    });
    EXPECT_EQ(Text("road.ip"),
              "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0.0000\nRN,ABCD                \n"
              "        QD,3380000.0000,500000.0000,0.0000,0.0000,0.0000,100.0000\n"
              "       JD1,3380500.0000,500000.0000,0.0000,100.0000,0.0000,600.0000\n"
              "      终点,3380500.0000,500500.0000,0.0000,0.0000,0.0000,0.0000\n");
    EXPECT_THAT(Text("road.dat"), HasSubstr("2       ,3380025.0000,500000.0000,0.0,125.000,"));
    EXPECT_THAT(Text("road.kml"), HasSubstr("JD1"));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(RoadDataPages, CogoConvertsBothWaysByTheChosenComputation)
{
    // The last straight has no azimuth: it continues the curve, or for the newer computation runs north.
    const QString path = WriteText("bend.rod", TextOf(WriteBend()).replace("R.,100,90", "R.,100,0"));
    const auto stakeOut = [&](QDialog& dialog, const QString& north, const QString& east) {
        Fill(dialog, {{"chainage", "807.07963"}, {"offset", "2"}});
        Click(dialog, "ok");
        EXPECT_EQ(TextIn(dialog, "north"), north);
        EXPECT_EQ(TextIn(dialog, "east"), east);
        support::Screenshot(dialog, "road-cogo");
        // Off the road, no answer of before is left standing.
        Fill(dialog, {{"chainage", "9000"}, {"offset", "0"}});
        Click(dialog, "ok");
        EXPECT_EQ(TextIn(dialog, "north") + TextIn(dialog, "east"), "");
        support::Screenshot(dialog, "road-cogo-off-the-road");

        Click(dialog, "mode1");
        EXPECT_FALSE(Child(dialog, "chainage").isEnabled());
        Click(dialog, "ok");
        Fill(dialog, {{"north", "1000"}, {"east", "2000"}});
        Click(dialog, "ok");
        EXPECT_EQ(TextIn(dialog, "chainage"), "500");
        Fill(dialog, {{"north", "900"}, {"east", "1900"}});
        Click(dialog, "ok");
        EXPECT_THAT(prompts.TakeTexts(),
                    ElementsAre("桩号超出线路范围!", "请输入一个数字!", "该点不在线路范围内!"));
        EXPECT_EQ(TextIn(dialog, "chainage") + TextIn(dialog, "offset"), "");
    };
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        Use(window, "cogo", [&](QDialog& dialog) { stakeOut(dialog, "1198", "2150"); });
        Click(window, "newAlgorithm");
        Use(window, "cogo", [&](QDialog& dialog) { stakeOut(dialog, "1250", "2102"); });
    });
    EXPECT_EQ(Text("bend-pk.dat"), "807.080+O2.00,1198.0000,2150.0000,0.0,807.0796\r\n"
                                   "807.080+O2.00,1250.0000,2102.0000,0.0,807.0796\r\n");
    EXPECT_TRUE(QFile::exists(Path("bend.kml")));
}

TEST_F(RoadDataPages, BatchesConvertListsAlongTheSavedRoad)
{
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", WriteBend());
        ClickAndChoose(window, "batchCoordinates", WriteText("stations.txt", "A,550,-3\n"));
        ClickAndChoose(window, "batchChainage", WriteText("points.txt", "A,1050,1997\n"));
        EXPECT_EQ(TextIn(window, "batchCoordinatesFile"), Path("stations.txt"));
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("坐标数据计算完毕!", "里程偏距计算完毕!"));
        ClickAndChoose(window, "batchChainage", Path("gone.txt"));
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("无法读取文件!\n" + Path("gone.txt")));
    });
    EXPECT_EQ(Text("stations.dat"), "       A,550.0000,-3.0000,1050.0000,1997.0000\r\n");
    EXPECT_EQ(Text("points.dat"), Text("stations.dat"));
}

} // namespace
} // namespace fieldcalc
