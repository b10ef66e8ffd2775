#include "fieldcalc/engine/dms.h"
#include "platform/format.h"
#include "tests/fieldcalc/app/ui/list_windows.h"

#include <QPushButton>

#include <fmt/format.h>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using testing::ElementsAre;
using testing::IsEmpty;

/// dd.mmss texts as a point file may hold them, and whether a reader of files takes them. Exactly 60″,
/// or 60′ with no seconds, is another program's rounding and reads as the next minute or degree.
struct DmsText {
    const char* text;
    bool read;
};

constexpr std::array<DmsText, 6> dmsTexts{{{"30.5960", true},
                                           {"30.6000", true},
                                           {"30.6030", false},
                                           {"30.7500", false},
                                           {"30.9999999999", false},
                                           {"30.5961", false}}};

/// The table's lines, numbered, with each text on these degrees, then the whole degree after them,
/// which the first two texts are.
QString PointLines(const std::string& lineFormat, int degrees = 30)
{
    std::string lines;
    int number = 0;
    for (const auto& [text, read] : dmsTexts) {
        const std::string angle = std::to_string(degrees) + std::string(text).substr(2);
        lines += fmt::format(fmt::runtime(lineFormat), ++number, angle);
    }
    lines += fmt::format(fmt::runtime(lineFormat), number + 1, fmt::format("{}.0000", degrees + 1));
    return QString::fromStdString(lines);
}

const QString skippedTable = "已跳过4行(度分秒格式错误4行),行号: 3, 4, 5, 6";

/// The fields after the first of each line.
QStringList Positions(const QString& text)
{
    QStringList positions;
    for (const QString& line : text.split("\r\n", Qt::SkipEmptyParts)) {
        positions.append(line.section(u',', 1));
    }
    return positions;
}

class DmsLosses : public RefusalBoxes {};

TEST_F(DmsLosses, ADmsTextIsReadOrSkippedAndCountedAlikeByEveryReaderOfFiles)
{
    support::RealMessageBoxes boxes(prompts);

    // The file transform, B and L to the job's plane, as latitude and as longitude.
    Click(Window(), "sourceType1");
    Click(Window(), "targetType2");
    GetWorkspace().SetSourceFormat(0);
    GetWorkspace().SetTargetFormat(1);
    boxes.screenshot = "dms-file-transform-message";
    EXPECT_THAT(TransformLines(PointLines("P{},{},114.1,50\n")), ElementsAre("文件转换完成," + skippedTable));
    QStringList transformed = Positions(support::TextOf(Path("result.txt")));
    ASSERT_EQ(transformed.size(), 3);
    EXPECT_EQ(transformed[0], transformed[2]) << "30°59′60″ is 31°";
    EXPECT_EQ(transformed[1], transformed[2]) << "30°60′00″ is 31°";
    EXPECT_THAT(TransformLines(PointLines("P{},31,{},50\n", 114)),
                ElementsAre("文件转换完成," + skippedTable));
    transformed = Positions(support::TextOf(Path("result.txt")));
    ASSERT_EQ(transformed.size(), 3);
    EXPECT_EQ(transformed[0], transformed[2]);
    EXPECT_EQ(transformed[1], transformed[2]);

    // The KML export of an RTK file.
    prompts.WillChoose(WriteText("day.RTK", "Rem 2009-10-15\r\n" + PointLines("P{},{},114.1,50\r\n")));
    boxes.screenshot = "dms-kml-export-message";
    Run(Command::ExportKml);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据转换成功!\n请查看:" + Path("day.kml") + "\n" +
                                                 "已跳过4行(度分秒格式错误4行),行号: 4, 5, 6, 7"));
    const QString kml = support::TextOf(Path("day.kml"));
    EXPECT_EQ(kml.count("<coordinates>114.1666666666667,31.0000000000000,50.000</coordinates>"), 3);
    EXPECT_EQ(kml.count("<Placemark>"), 3);

    // The post-process of an RTK file, calibrated on one control point.
    prompts.WillChoose(WriteText("day.rtk", PointLines("P{},{},114.1,50,c\r\n")));
    prompts.WillChoose(WriteText("site.cot", "K,1000,2000,50,30.2,114.1,60,,,Y,Y,"));
    prompts.WillChoose(Path("day.dat"));
    boxes.screenshot = "dms-post-process-message";
    Run(Command::PostProcess);
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("处理完毕!\r\n成果文件为" + Path("day.dat") + "\n" + skippedTable));
    const QStringList processed = Positions(support::TextOf(Path("day.dat")));
    ASSERT_EQ(processed.size(), 3);
    EXPECT_EQ(processed[0], processed[2]);
    EXPECT_EQ(processed[1], processed[2]);
    EXPECT_EQ(boxes.pressed, 4);

    // A control point whose angle is none is refused where it is used, as one that cannot be projected.
    prompts.WillChoose(Path("day.rtk"));
    prompts.WillChoose(WriteText("bad.cot", "K,1000,2000,50,30.7500,114.1,60,,,Y,Y,"));
    prompts.WillChoose(Path("day2.dat"));
    Run(Command::PostProcess);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("控制点的经纬度无法投影,请检查控制点坐标库和投影参数!"));

    // Typed, minutes and seconds must be below 60.
    for (const auto& [text, read] : dmsTexts) {
        EXPECT_THAT(TransformPoint({text, "114.1", "50"}), ElementsAre("", "", "")) << text;
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("度分秒格式错误!")) << text;
    }
}

/// "110.18" for 110°18′, which is 6.7° west of 117°.
QString DmsOf(double degrees)
{
    return platform::FixedText(DegreesToDms(degrees), 4);
}

TEST_F(DmsLosses, EveryPointAtMost670FromTheMeridianIsTakenTypedAndInAFile)
{
    constexpr double reach = 6.7;
    Click(Window(), "sourceType1");
    Click(Window(), "targetType2");
    GetWorkspace().SetSourceFormat(0);
    GetWorkspace().SetTargetFormat(1);
    int taken = 0;
    for (int meridian = 75; meridian <= 135; meridian += 3) {
        Job().szdCenter = meridian;
        QString lines;
        for (int latitude = 0; latitude <= 75; latitude += 5) {
            for (const int side : {-1, 1}) {
                const QString longitude = DmsOf(meridian + side * reach);
                lines += "P," + QString::number(latitude) + ',' + longitude + ",50\n";
                const QStringList typed = TransformPoint({QString::number(latitude), longitude, "50"});
                EXPECT_NE(typed.value(0), "")
                    << meridian << " " << latitude << " " << longitude.toStdString();
                taken += typed.value(0).isEmpty() ? 0 : 1;
            }
        }
        EXPECT_THAT(prompts.TakeTexts(), IsEmpty()) << meridian;
        EXPECT_THAT(TransformLines(lines), ElementsAre("文件转换成功,请查看!")) << meridian;
        EXPECT_EQ(support::TextOf(Path("result.txt")).count("\r\n"), 32) << meridian;
    }
    EXPECT_EQ(taken, 21 * 16 * 2);

    // 6.705° is beyond, and told as more than 6.7°.
    support::RealMessageBoxes boxes(prompts);
    boxes.screenshot = "zone-edge-refused-message";
    Job().szdCenter = 117;
    EXPECT_THAT(TransformPoint({"30", "123.4218", "50"}), ElementsAre("", "", ""));
    EXPECT_THAT(TransformPoint({"30", "110.1742", "50"}), ElementsAre("", "", ""));
    const QString beyond = "点位距中央子午线6.71°,超出投影带范围,请检查中央子午线!";
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(beyond, beyond));
    EXPECT_THAT(TransformLines("P,30,123.4218,50\nQ,30,123.42,50\n"),
                ElementsAre("文件转换完成,已跳过1行(超出投影带范围1行),行号: 1"));
    EXPECT_EQ(boxes.pressed, 3);
}

/// The keys with which a user presses a list window's button while a cell is still open.
struct KeyPress {
    const char* name;
    std::function<void(QLineEdit& editor, QPushButton& button)> press;
};

void PrintTo(const KeyPress& key, std::ostream* out)
{
    *out << key.name;
}

const std::vector<KeyPress> keyPresses{
    {"SpaceOnTheButton", [](QLineEdit&, QPushButton& button) { QTest::keyClick(&button, Qt::Key_Space); }},
    {"EnterInTheCellThenSpace",
     [](QLineEdit& editor, QPushButton& button) {
         QTest::keyClick(&editor, Qt::Key_Return);
         QTest::keyClick(&button, Qt::Key_Space); // before the events have gone round
     }},
    {"EnterOnTheDefaultButton",
     [](QLineEdit& editor, QPushButton& button) {
         button.setDefault(true);
         QTest::keyClick(&editor, Qt::Key_Return);
         button.setDefault(false);
     }},
    {"Shortcut",
     [](QLineEdit& editor, QPushButton& button) {
         button.setShortcut(Qt::ALT | Qt::Key_J);
         QTest::keyClick(editor.window(), Qt::Key_J, Qt::AltModifier);
         QTest::qWait(300); // a shortcut clicks the button a moment later, as it shows it pressed
         button.setShortcut({});
     }},
};

class KeyboardOnEachListWindow : public RefusalBoxes,
                                 public testing::WithParamInterface<std::tuple<ListWindow, KeyPress>> {};

TEST_P(KeyboardOnEachListWindow, TheCellStillOpenIsStoredBeforeTheButtonsWork)
{
    const auto& [window, key] = GetParam();
    const QString path = WriteText(window.file, window.points);
    const QByteArray file = support::BytesOf(path);
    RunDialog(window.command, [&](QDialog& dialog) {
        Open(dialog, path);
        QTableWidget& list = TableOf(dialog);
        QLineEdit& editor = TypeInCell(list, 1, window.column, "abc");
        auto& button = Child<QPushButton>(dialog, window.button);
        key.press(editor, button);
        const QStringList messages = prompts.TakeTexts();
        // Lists and the grid take Enter for the cell alone, so that it presses no button there.
        if (QString(key.name) == "EnterOnTheDefaultButton") {
            EXPECT_THAT(messages, IsEmpty());
            QCoreApplication::processEvents();
            EXPECT_EQ(list.item(1, window.column)->text(), "abc");
            return;
        }
        EXPECT_THAT(messages, ElementsAre(noNumber));
        ExpectCellRefused(dialog, list, 1, window.column, "abc");
        support::Screenshot(dialog, QString("keyboard-stored-") + window.name + key.name);
    });
    EXPECT_EQ(support::BytesOf(path), file) << "nothing was computed or saved from the old value";
}

INSTANTIATE_TEST_SUITE_P(Slips, KeyboardOnEachListWindow,
                         testing::Combine(testing::ValuesIn(listWindows), testing::ValuesIn(keyPresses)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
                         });

} // namespace
} // namespace fieldcalc
