#include "fieldcalc/engine/dms.h"
#include "fieldcalc/road/road_calc.h"
#include "fieldcalc/road/ui/road_canvas.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "tests/fieldcalc/road/ui/road_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QTableWidget>
#include <QTimer>

#include <map>

namespace fieldcalc {
namespace {

using support::BytesOf;
using support::Click;
using support::Type;
using testing::ElementsAre;

using Snapshot = std::map<QString, QByteArray>;

class RoadFiles : public RoadWindowFixture {
protected:
    [[nodiscard]] Snapshot Files() const
    {
        Snapshot files;
        for (const QString& name : QDir(Path()).entryList(QDir::Files)) {
            files[name] = BytesOf(Path(name));
        }
        return files;
    }

    static void Modify(QDialog& window, int row, const std::vector<std::pair<QString, QString>>& entries)
    {
        auto& list = support::Child<QTableWidget>(window, "list");
        list.clearSelection();
        list.setRangeSelected({row, 0, row, list.columnCount() - 1}, true);
        support::WithDialog([&] { Click(window, "modify"); },
                            [&](QDialog& dialog) {
                                for (const auto& [name, text] : entries) {
                                    Type(dialog, name, text);
                                }
                                Click(dialog, "ok");
                            });
    }

    /// Presses a button that must not open a dialog; one that opens all the same is closed.
    static void ClickOpeningNoDialog(QDialog& window, const QString& button)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog != &window) {
                opened = true;
                dialog->reject();
            }
        });
        Click(window, button);
        QCoreApplication::processEvents();
        EXPECT_FALSE(opened) << button.toStdString();
    }

    /// Every road file that a computation of "road.ip" leaves, and a stake-out list.
    void ComputeGoodRoad()
    {
        CopyFromSource("examples/highway.ip");
        ASSERT_TRUE(QFile::rename(Path("highway.ip"), Path("road.ip")));
        WriteText("stations.txt", "A,5100,0\n");
        RunDialog(Command::RoadIntersectionMode, [&](QDialog& window) {
            ClickAndChoose(window, "open", Path("road.ip"));
            support::WithDialog([&] { Click(window, "cogo"); },
                                [](QDialog& dialog) { Click(dialog, "cancel"); });
        });
        ASSERT_THAT(prompts.TakeTexts(), testing::IsEmpty());
    }
};

const QString formatError = "线路文件格式错误! 第%1行\n%2";

TEST_F(RoadFiles, WhatIsNoRoadIsRefusedBeforeAnyFileIsWritten)
{
    ComputeGoodRoad();
    const Snapshot before = Files();
    const QByteArray binary = QByteArray::fromHex("7f454c4602010100000000000000000003003e00");
    const QString header = "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0\nRN,A\n";
    const struct {
        QString name;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"road.dy", binary, 1},
        {"road.dy", "", 1},
        {"road.dy", "hello world\nthis is no road\n", 1},
        {"road.dy", "100\r\rQD 500000 3380000\rJD 500300 338040o 300\r", 4},
        {"road.dy", "100\n", 2},
        {"road.ip", binary, 1},
        {"road.ip", "", 1},
        {"road.ip", "hello world\nthis is no road\n", 3},
        {"road.ip", (header + "QD,3380000,511000,0,0,0,5000\nJD1,3380420,5115b0,100,600,100,0\n").toUtf8(),
         5},
        {"road.ip", QByteArray(header.toUtf8()).replace("0\nRN", "zero\nRN") + "QD,1,2\n", 2},
        {"road.ip", QByteArray("CLINE\nSTART CHAINAGE,0\nRN,\xff\xff\nQD,1,2\n"), 3},
        {"road.rod", binary, 1},
        {"road.rod", "", 1},
        {"road.rod", "hello world\nthis is no road\n", 3},
        {"road.rod", "CLINE FILE V1.0(Element)\nSTART CHAINAGE,0\nRN,A\nPT,1,2,\nR.,1x4,0,\n", 5},
        {"road.rod", "CLINE FILE V1.0(Element)\nSTART CHAINAGE,0\nRN,A\nPT,1,2,\nCC,50,nan,\n", 5},
    };
    for (const auto& [name, bytes, line] : cases) {
        SCOPED_TRACE(name.toStdString() + ": " + bytes.left(40).toStdString());
        const QString path = Path(name);
        const QByteArray good = before.contains(name) ? before.at(name) : QByteArray();
        const QString message = formatError.arg(line).arg(path);
        const bool isElementFile = name.endsWith("rod");
        RunDialog(isElementFile ? Command::RoadElementMode : Command::RoadIntersectionMode,
                  [&](QDialog& window) {
                      if (!good.isEmpty()) {
                          ClickAndChoose(window, "open", path); // the file is damaged after it was opened
                      }
                      Write(name, bytes);
                      ClickAndChoose(window, "open", path);
                      if (good.isEmpty()) {
                          return;
                      }
                      ClickOpeningNoDialog(window, "cogo");
                      ClickAndChoose(window, "batchCoordinates", Path("stations.txt"));
                      Click(window, isElementFile ? "newAlgorithm" : "compute");
                      ClickOpeningNoDialog(window, "cogo");
                  });
        const QStringList texts = prompts.TakeTexts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts, QStringList(texts.size(), message));
        Write(name, good);
        QFile::remove(Path("road.dy"));
        EXPECT_EQ(Files(), before);
    }
}

TEST_F(RoadFiles, ARoadThatTheJobCannotPutOnTheGlobeGetsNoFileAtAll)
{
    ComputeGoodRoad();
    const Snapshot before = Files();
    const QByteArray road = before.at("road.ip");
    // Eastings with the number of their 3° zone in front, in a fresh job's zone at the meridian 0.
    const QByteArray zoned = QByteArray(road).replace(",51", ",3851");
    // The same road with a wider curve, in a job that has no projection; every file of it would differ.
    const QByteArray wider = QByteArray(road).replace("600.0000", "650.0000");
    const QByteArray widerElements = QByteArray(before.at("road.rod")).replace("600.000000", "650.000000");
    const QString noProjection = "无法按当前工程参数求得经纬度，未生成结果文件!";
    const struct {
        Command page;
        QString roadFile;
        QByteArray bytes;
        double scale;
        QStringList buttons;
        QString message;
    } cases[] = {
        {Command::RoadIntersectionMode,
         "road.ip",
         zoned,
         1,
         {"cogo"},
         "点位距中央子午线89.7°,超出投影带范围,请检查中央子午线!"},
        {Command::RoadIntersectionMode, "road.ip", wider, 0, {"cogo"}, noProjection},
        {Command::RoadElementMode, "road.rod", widerElements, 0, {"writeKml", "compute"}, noProjection},
        {Command::RoadElementMode, "road.rod", widerElements, 0, {"cogo"}, noProjection},
    };
    for (const auto& [page, roadFile, bytes, scale, buttons, message] : cases) {
        SCOPED_TRACE(buttons.join(u' ').toStdString() + " " + message.toStdString());
        ASSERT_NE(bytes, before.at(roadFile));
        Write(roadFile, bytes);
        Job().szdTk = scale;
        RunDialog(page, [&](QDialog& window) {
            ClickAndChoose(window, "open", Path(roadFile));
            for (const QString& button : buttons) {
                if (button == "cogo") {
                    support::WithDialog([&] { Click(window, button); },
                                        [](QDialog& dialog) { Click(dialog, "cancel"); });
                } else {
                    Click(window, button);
                }
            }
        });
        Job().szdTk = 1;
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(message));
        if (buttons.contains("compute")) {
            EXPECT_TRUE(BytesOf(Path(roadFile)).contains(",650.0000000000,")); // the page's own file is saved
        }
        Write(roadFile, before.at(roadFile));
        EXPECT_EQ(Files(), before);
    }
}

TEST_F(RoadFiles, AFileThatCannotBeWrittenIsNamedAndNoFileAfterItIsWritten)
{
    ComputeGoodRoad();
    const Snapshot before = Files();
    const QByteArray wider = QByteArray(before.at("road.ip")).replace("600.0000", "650.0000");
    const struct {
        QString blocked; ///< a folder of that name stands in the file's way
        QString button;
        QString message;
    } cases[] = {{"road.rod", "compute", "无法写入文件!\n"},
                 {"road.rod", "cogo", "无法写入文件!\n"},
                 {"road.rod", "batchCoordinates", "无法写入文件!\n"},
                 {"stations.txt", "batchCoordinates", "无法读取文件!\n"},
                 {"road.kml", "cogo", "无法写入文件!\n"}};
    for (const auto& [blocked, button, message] : cases) {
        SCOPED_TRACE((blocked + " " + button).toStdString());
        Write("road.ip", wider);
        ASSERT_TRUE(QFile::remove(Path(blocked)));
        ASSERT_TRUE(QDir(Path()).mkdir(blocked));
        RunDialog(Command::RoadIntersectionMode, [&](QDialog& window) {
            ClickAndChoose(window, "open", Path("road.ip"));
            if (button == "cogo") {
                support::WithDialog([&] { Click(window, button); },
                                    [](QDialog& dialog) { Click(dialog, "cancel"); });
            } else if (button == "batchCoordinates") {
                ClickAndChoose(window, button, Path("stations.txt"));
            } else {
                Click(window, button);
            }
        });
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(message + Path(blocked)));
        ASSERT_TRUE(QDir(Path(blocked)).removeRecursively());
        const Snapshot after = Files();
        if (blocked != "road.kml") {
            // The element file comes first: neither its copy nor the stakes nor the batch's list are
            // written without it, nor is the road's file without the list.
            Snapshot expected = before;
            expected.erase(blocked);
            expected["road.ip"] = wider;
            EXPECT_EQ(after, expected);
        } else {
            for (const QString name : {"road.rod", "road.ROD1", "road.dat", "road.htm"}) {
                EXPECT_NE(after.at(name), before.at(name)) << name.toStdString();
            }
        }
        for (const auto& [name, bytes] : before) {
            Write(name, bytes);
        }
    }
}

TEST_F(RoadFiles, AComputationWritesBackEveryNumberAsItWasRead)
{
    // Decimals that no page writes, and an azimuth that a round trip through dd.mmss would change.
    const QString path = CopyFromSource("examples/ramp.rod");
    Write("ramp.rod", BytesOf(path)
                          .replace("START CHAINAGE,1200.0000", "START CHAINAGE,1200.12345")
                          .replace("CC,90.0000000000,", "CC,90.00000000001,")
                          .replace("CL,50.0000000000,77.4596669241,", "CL,50.0000000000,77.5500000000,"));
    const QByteArray read = BytesOf(path);
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        Click(window, "compute");
        EXPECT_EQ(BytesOf(path), read);
        Modify(window, 10, {}); // a spiral whose radius the list shows rounded, as 120.2801
        Click(window, "newAlgorithm");
        Click(window, "compute");
        EXPECT_EQ(BytesOf(path), read);

        Modify(window, 1, {{"azimuth", "35.00000012"}});
        Modify(window, 2, {{"radius", "-300"}});
        Modify(window, 3, {{"radius", "-400.123456789012"}});
        Modify(window, 4, {{"length", "61"}});
        Click(window, "compute");
    });
    const QStringList lines = platform::ReadLines(path).value();
    EXPECT_EQ(lines[4], "R.,150                 ,35.00000033,");
    EXPECT_THAT(lines.mid(5, 3),
                ElementsAre("CL,60.0000000000,134.1640786500,", "CC,90.00000000001,-400.123456789012,",
                            "CL,61.0000000000,156.2049935181,"));
    EXPECT_NEAR(DegreesToDms(platform::Fields(lines[4]).Number(2)), 35.00000012, 5e-9);
    const QString saved = "道路设计文件保存完毕!";
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("缓和曲线输入错误!\r\n前面圆曲，后面接直线!", saved, saved, saved));
}

TEST_F(RoadFiles, ABatchCountsTheLinesOffTheRoad)
{
    const QString path = WriteBend();
    WriteText("stations.txt", "A,550,-3\nB,99999,0\nC,9,0\n");
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        ClickAndChoose(window, "batchCoordinates", Path("stations.txt"));
    });
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("坐标数据计算完毕!\n已转换1行,已跳过2行(不在线路范围内2行),行号: 2, 3"));
    EXPECT_EQ(support::TextOf(Path("stations.dat")), "       A,550.0000,-3.0000,1050.0000,1997.0000\r\n");
}

TEST_F(RoadFiles, TheFullViewLeavesRoomForTheNamesAllRound)
{
    const QString path = CopyFromSource("examples/ramp.rod"); // ends in a loop at the top
    CRoadCalc road;
    ASSERT_TRUE(road.Compute(path));
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        Click(window, "compute");
        TurnTo(window, DrawingPage);
        const auto& canvas = support::Child<RoadCanvas>(window, "canvas");
        const QMarginsF margins = canvas.FullViewMargins();
        EXPECT_GE(margins.top(), QFontMetricsF(canvas.font()).height() * 0.75);
        EXPECT_GT(margins.right(), margins.top()); // a name runs to the right of its mark
        const QRectF room = QRectF(canvas.rect()).marginsRemoved(margins).adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_GT(room.left(), canvas.NorthArrowBox().right()); // the road starts at the lower left
        double top = canvas.height();
        for (double at = road.Records().startChainage; at < road.Records().endChainage; at += 1) {
            const QPointF pixel = canvas.Viewport().WorldToScreen(road.ChainageToPoint({at})->point);
            EXPECT_TRUE(room.contains(pixel)) << at;
            top = std::min(top, pixel.y());
        }
        EXPECT_NEAR(top, margins.top(), 1);
        support::Screenshot(window, "road-drawing-full-view");
    });
}

} // namespace
} // namespace fieldcalc
