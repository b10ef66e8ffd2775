#include "fieldcalc/road/road_calc.h"
#include "platform/format.h"
#include "tests/fieldcalc/app/ui/message_screenshot.h"
#include "tests/fieldcalc/road/ui/road_window_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTableWidget>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using support::Type;
using testing::ElementsAre;

const QString noNumber = "请输入一个数字!";
const QString formatFault = "线路文件格式错误!";

QString IntersectionFile(const QString& middleLine)
{
    return "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0\nRN,A\nA,3380000,500000,0,0,0,0\n" + middleLine +
           "\nC,3381000,501000,0,0,0,0\n";
}

/// The middle point has spirals of 100 m and no radius; an empty line stands above it, at line 5.
const QString spiralWithoutRadius = IntersectionFile("\nB,3381000,500000,100,0,100,0");

const QString soundIntersections = IntersectionFile("B,3381000,500000,100,300,100,0");

/// A slip in a road file or in a typed point, and what the road window says of it.
struct ReaderSlip {
    const char* name;
    Command mode;
    QString file; ///< opened in the window
    std::function<void(QDialog& window)> act;
    QString message; ///< empty when nothing is refused
    int line = 0;    ///< of the file, for a refused file; else the point dialog's radius is refused
    bool asksForList = false;

    friend void PrintTo(const ReaderSlip& slip, std::ostream* out) { *out << slip.name; }
};

class ReaderSlips : public RoadWindowFixture, public testing::WithParamInterface<ReaderSlip> {};

TEST_P(ReaderSlips, IsRefusedWithItsMessage)
{
    const ReaderSlip& slip = GetParam();
    const QString path = WriteText(slip.mode == Command::RoadElementMode ? "road.rod" : "road.ip", slip.file);
    WriteText("list.txt", "P,10,0\n");
    std::optional<platform::Message> message;
    RunDialog(slip.mode, [&](QDialog& window) {
        ClickAndChoose(window, "open", path);
        if (slip.act) {
            if (slip.asksForList) {
                prompts.WillChoose(Path("list.txt"));
            }
            slip.act(window);
        }
        const QString expected =
            slip.line > 0 ? platform::Format("{} 第{}行\n", slip.message, slip.line) + path : slip.message;
        if (expected.isEmpty()) {
            EXPECT_THAT(prompts.TakeTexts(), testing::IsEmpty());
        } else {
            ASSERT_EQ(prompts.messages.size(), 1);
            message = prompts.messages[0];
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre(expected));
        }
        if (slip.line > 0 && !slip.act) {
            EXPECT_EQ(List(window).rowCount(), 0); // nothing half read is shown
        }
    });
    // Nothing was computed, so nothing was written.
    EXPECT_FALSE(QFile::exists(slip.mode == Command::RoadElementMode ? Path("road.ROD1") : Path("road.rod")));
    EXPECT_FALSE(QFile::exists(Path("list.dat")));
    if (message) {
        ScreenshotMessage(*message, QString("losses-slip-message-") + slip.name);
    }
}

std::vector<ReaderSlip> Slips()
{
    const auto press = [](const char* button) {
        return [button](QDialog& window) { Click(window, button); };
    };
    const auto modify = [](const QString& radius) {
        return [radius](QDialog& window) {
            auto& list = Child<QTableWidget>(window, "list");
            list.setRangeSelected({1, 0, 1, list.columnCount() - 1}, true);
            support::WithDialog([&] { Click(window, "modify"); },
                                [&](QDialog& point) {
                                    Type(point, "radius", radius);
                                    Click(point, "ok");
                                    if (point.isVisible()) {
                                        const auto& edit = Child<QLineEdit>(point, "radius");
                                        EXPECT_EQ(point.focusWidget(), &edit);
                                        EXPECT_EQ(edit.selectedText(), edit.text());
                                        support::Screenshot(point, "losses-slip-radius-" + radius);
                                    }
                                });
        };
    };
    const QString secondStart = "CLINE FILE V1.0(Element)\nSTART CHAINAGE,500\nRN,A\nPT,2000,1000,\n"
                                "R.,100,0,\nSTART CHAINAGE,600\nCC,157.0796326795,100,\nR.,100,90,\n";
    const QString startBelowAnElement = QString(secondStart).replace("START CHAINAGE,500", "路线一");
    return {
        {"CommasOnly", Command::RoadIntersectionMode, IntersectionFile(",,,,,,"), {}, formatFault, 5},
        {"CommasAndBlanks",
         Command::RoadIntersectionMode,
         IntersectionFile(" , ,\t,,,, "),
         {},
         formatFault,
         5},
        {"ASecondStartChainage", Command::RoadElementMode, secondStart, {}, formatFault, 6},
        {"AStartChainageBelowAnElement", Command::RoadElementMode, startBelowAnElement, {}, formatFault, 6},
        {"ComputeASpiralWithoutRadius", Command::RoadIntersectionMode, spiralWithoutRadius, press("compute"),
         spiralWithoutRadiusText, 6},
        {"CogoASpiralWithoutRadius", Command::RoadIntersectionMode, spiralWithoutRadius, press("cogo"),
         spiralWithoutRadiusText, 6},
        {"BatchASpiralWithoutRadius", Command::RoadIntersectionMode, spiralWithoutRadius,
         press("batchCoordinates"), spiralWithoutRadiusText, 6, true},
        {"RadiusNoText", Command::RoadIntersectionMode, soundIntersections, modify("abc"), noNumber},
        {"RadiusOutOfRange", Command::RoadIntersectionMode, soundIntersections, modify("1e400"), noNumber},
        {"RadiusNan", Command::RoadIntersectionMode, soundIntersections, modify("nan"), noNumber},
        {"RadiusEmpty", Command::RoadIntersectionMode, soundIntersections, modify(""),
         spiralWithoutRadiusText},
        {"RadiusZero", Command::RoadIntersectionMode, soundIntersections, modify("0"),
         spiralWithoutRadiusText},
        {"RadiusGiven", Command::RoadIntersectionMode, soundIntersections, modify("250"), {}},
    };
}

INSTANTIATE_TEST_SUITE_P(Losses, ReaderSlips, testing::ValuesIn(Slips()),
                         [](const auto& test) { return std::string(test.param.name); });

using StartChainages = RoadWindowFixture;

/// The window refuses them above; the two computations refuse them at the same line.
TEST_F(StartChainages, ASecondOrOneBelowAnElementIsRefusedAtItsLineByBothComputations)
{
    for (const char* header : {"START CHAINAGE,500", "路线一"}) {
        SCOPED_TRACE(header);
        const QString path =
            WriteText("road.rod", QString("CLINE FILE V1.0(Element)\n") + header +
                                      "\nRN,A\nPT,2000,1000,\nR.,100,0,\nSTART CHAINAGE,600\n"
                                      "R.,100,0,\n");
        CRoadCalc road;
        for (const RoadResult& refused : {road.Compute(path), road.LoadAlignment(path)}) {
            EXPECT_EQ(refused.Message(), "线路文件格式错误! 第6行\n" + path);
        }
    }
}

} // namespace
} // namespace fieldcalc
