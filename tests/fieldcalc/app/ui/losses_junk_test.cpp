#include "fieldcalc/app/ui/spatial_distance_dlg.h"
#include "fieldcalc/engine/job_file.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tests/fieldcalc/app/ui/field_job_site.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/fieldcalc/transform/control_site.h"
#include "tests/support/widgets.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTableWidget>

#include <cmath>
#include <optional>

namespace fieldcalc {
namespace {

using geodesy::PlanePoint;
using support::Click;
using support::TextOf;
using testing::ElementsAre;
using testing::IsEmpty;

/// Texts in a number field of a file. A field that is empty is 0, as it always was.
struct FieldText {
    const char* text;
    bool read;
};

constexpr std::array<FieldText, 4> fieldTexts{
    {{"30.5", true}, {"30.5abc", false}, {"abc", false}, {"", true}}};

/// The text with field `field` of line `line` (both from 0) replaced by `value`.
QString WithField(const QString& text, int line, int field, const QString& value)
{
    QStringList lines = text.split("\r\n");
    QStringList fields = lines[line].split(u',');
    fields[field] = value;
    lines[line] = fields.join(u',');
    return lines.join("\r\n");
}

QString WithoutLine(const QString& text, int line)
{
    QStringList lines = text.split("\r\n");
    lines.removeAt(line);
    return lines.join("\r\n");
}

constexpr char noNumber[] = "请输入一个数字!";
constexpr char notNumericMessage[] = "文件格式错误或数据不完整!\n";

/// The number that a text of `fieldTexts` that is read stands for.
double ValueOf(const char* text)
{
    return platform::ParseFieldNumber(QString(text)).value();
}

/// The common points of the field job's site, as "seven.par" holds them.
QString CommonPointsOnTheSite()
{
    return CommonPointLine("K1", 5, 5, 20) + CommonPointLine("K2", 35, 8, 310) +
           CommonPointLine("K3", 38, 42, 95) + CommonPointLine("K4", 3, 40, 640);
}

/// A line of an RTK file that the post-process reads after the control point at 30.2, 114.1, 60 has put
/// that point at 1000, 2000, 50. "{}" is the field that the table varies; "T" is the point it writes.
struct RtkLineCase {
    const char* what;
    const char* lines;
    bool used;         ///< whether the post-process reads the field
    PlanePoint empty;  ///< where "T" lands when the field is empty
    PlanePoint filled; ///< and when it holds 30.5, which as an angle is 30°50′
};

const double azimuth3050 = geodesy::Radians(30 + 50.0 / 60);

const std::array<RtkLineCase, 9> rtkLineCases{{
    {"antenna height", "T,30.2,114.1,60,c,{}", true, {1000, 2000, 50}, {1000, 2000, 19.5}},
    {"offset distance", "T,30.2,114.1,60,c,0,,,,,2,0,{},90,0", true, {1000, 2000, 50}, {1000, 2030.5, 50}},
    {"offset direction",
     "T,30.2,114.1,60,c,0,,,,,2,0,10,{},0",
     true,
     {1010, 2000, 50},
     {1000 + 10 * std::cos(azimuth3050), 2000 + 10 * std::sin(azimuth3050), 50}},
    {"offset rise", "T,30.2,114.1,60,c,0,,,,,2,0,10,90,{}", true, {1000, 2010, 50}, {1000, 2010, 80.5}},
    // The reference point lies south of the point, then west of it.
    {"reference north", "T,30.2,114.1,60,c,0,,,,,2,1,10,0,0,{},2000", true, {990, 2000, 50}, {990, 2000, 50}},
    {"reference east",
     "T,30.2,114.1,60,c,0,,,,,2,1,10,0,0,1000,{}",
     true,
     {1000, 1990, 50},
     {1000, 1990, 50}},
    {"reference north of an offset from north",
     "T,30.2,114.1,60,c,0,,,,,2,0,10,90,0,{},",
     false,
     {1000, 2010, 50},
     {1000, 2010, 50}},
    {"antenna height of a group's closing line",
     "M,30.2,114.1,61,m,0,,,,,3,1,2\r\nT,30.2,114.1,62,c,{},,,,,3,2,2",
     true,
     {1000, 2000, 51},
     {1000, 2000, 20.5}},
    {"antenna height of a group member",
     "M,30.2,114.1,61,m,{},,,,,3,1,2\r\nT,30.2,114.1,62,c,0,,,,,3,2,2",
     false,
     {1000, 2000, 51},
     {1000, 2000, 51}},
}};

class JunkLosses : public MainDialogFixture {
protected:
    /// The site calibration of a library, left with Cancel; the rows' texts by column.
    std::vector<QStringList> Calibrate(const QString& library, const QString& screenshot = {})
    {
        std::vector<QStringList> columns;
        const QString path = WriteText("site.cot", library);
        RunDialog(Command::SiteCalibration, [&](QDialog& dialog) {
            prompts.WillChoose(path);
            Click(dialog, "import");
            const auto& list = support::Child<QTableWidget>(dialog, "list");
            for (int column = 0; column < list.columnCount(); ++column) {
                QStringList& texts = columns.emplace_back();
                for (int row = 0; row < list.rowCount(); ++row) {
                    texts.append(list.item(row, column)->text());
                }
            }
            if (!screenshot.isEmpty()) {
                support::Screenshot(dialog, screenshot);
            }
            Click(dialog, "cancel");
        });
        return columns;
    }

    const ControlSite site;
};

TEST_F(JunkLosses, TheSiteCalibrationLeavesOutAControlPointWhoseCoordinateIsNoNumber)
{
    constexpr int horizontalResidual = 7;
    constexpr int verticalResidual = 8;
    support::RealMessageBoxes boxes(prompts);
    const QString library = site.Library(5);
    const std::vector<QStringList> without = Calibrate(WithoutLine(library, 1));
    ASSERT_THAT(prompts.TakeTexts(), IsEmpty());

    for (const int field : {3, 4}) { // the known height, the latitude
        for (const auto& [text, read] : fieldTexts) {
            SCOPED_TRACE(testing::Message() << field << " " << text);
            QString screenshot;
            if (field == 4 && QString(text) == "30.5abc") {
                boxes.screenshot = "junk-site-calibration-message";
                screenshot = "junk-site-calibration";
            }
            const std::vector<QStringList> columns =
                Calibrate(WithField(library, 1, field, text), screenshot);
            EXPECT_EQ(columns[field][1], text) << "shown as the file holds it";
            if (read) {
                EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
                EXPECT_NE(columns[horizontalResidual][1], "");
                EXPECT_NE(columns[verticalResidual][1], "");
                continue;
            }
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre("第 2 点的数字格式错误，未参与计算！"));
            for (const int residual : {horizontalResidual, verticalResidual}) {
                QStringList others = columns[residual];
                EXPECT_EQ(others.takeAt(1), "");
                EXPECT_EQ(others, without[residual]) << "the others computed as if it were not there";
            }
        }
    }
    EXPECT_EQ(boxes.pressed, 4);
}

TEST_F(JunkLosses, TheLibraryEditorShowsAndKeepsAFieldThatIsNoNumberAndRefusesItTyped)
{
    constexpr int latitude = 4;
    for (const auto& [text, read] : fieldTexts) {
        SCOPED_TRACE(text);
        // As the editor writes a number.
        const QString stored =
            read ? platform::FixedText(platform::ParseFieldNumber(QString(text)).value(), 10) : text;
        const QString path = WriteText("site.cot", WithField(site.Library(2), 1, latitude, text));
        RunDialog(Command::ControlPointLibrary, [&](QDialog& dialog) {
            prompts.WillChoose(path);
            Click(dialog, "open");
            auto& list = support::Child<QTableWidget>(dialog, "list");
            const QString shown = list.item(1, latitude)->text();
            EXPECT_EQ(shown, stored);
            if (QString(text) == "30.5abc") {
                support::Screenshot(dialog, "junk-control-point-library");
            }
            list.selectRow(1);
            support::WithDialog([&] { Click(dialog, "modify"); },
                                [](QDialog& point) {
                                    Click(point, "ok");
                                    if (point.isVisible()) {
                                        Click(point, "cancel");
                                    }
                                });
            Click(dialog, "save");
        });
        QStringList expected{"数据保存完毕!"};
        if (!read) {
            expected.prepend(noNumber);
        }
        EXPECT_EQ(prompts.TakeTexts(), expected);
        EXPECT_EQ(TextOf(path).split("\r\n")[1].section(u',', latitude, latitude), stored) << "kept";
    }
}

TEST_F(JunkLosses, ThePostProcessRefusesALibraryWhosePointInUseIsNoNumber)
{
    support::RealMessageBoxes boxes(prompts);
    Job().szdCenter = 114;
    const QString rtk = WriteText("day.rtk", "P1,30.25,114.15,50,c\r\nP2,30.26,114.16,52,c\r\n");
    const QString result = Path("day.dat");
    const auto process = [&](const QString& library) {
        QFile::remove(result);
        prompts.WillChoose(rtk);
        prompts.WillChoose(WriteText("site.cot", library));
        prompts.WillChoose(result);
        Run(Command::PostProcess);
        return prompts.TakeTexts();
    };
    const QString written = "处理完毕!\r\n成果文件为" + result;

    for (const int field : {3, 4}) {
        for (const auto& [text, read] : fieldTexts) {
            SCOPED_TRACE(testing::Message() << field << " " << text);
            if (field == 4 && QString(text) == "30.5abc") {
                boxes.screenshot = "junk-post-process-message";
            }
            const QString library = WithField(site.Library(3), 1, field, text);
            if (read) {
                EXPECT_THAT(process(library), ElementsAre(written));
                EXPECT_EQ(TextOf(result).count("\r\n"), 2);
                continue;
            }
            EXPECT_THAT(process(library), ElementsAre("控制点坐标库中有数字格式错误的控制点,请检查!"));
            EXPECT_FALSE(QFileInfo::exists(result));
            // A point that is not used takes no part, whatever it holds.
            EXPECT_THAT(process(WithField(WithField(library, 1, 9, "N"), 1, 10, "N")), ElementsAre(written));
            EXPECT_EQ(TextOf(result).count("\r\n"), 2);
        }
    }
}

TEST_F(JunkLosses, ThePostProcessSkipsAndCountsALineWhoseAntennaHeightOrOffsetInUseIsNoNumber)
{
    support::RealMessageBoxes boxes(prompts);
    Job().szdCenter = 114;
    const QString library = WriteText("site.cot", "K,1000,2000,50,30.2,114.1,60,,,Y,Y,");
    const QString result = Path("day.dat");
    const QString before = "A,1000.0000,2000.0000,49.000,a\r\n";
    const QString after = "Z,1000.0000,2000.0000,48.000,z\r\n";

    for (const RtkLineCase& each : rtkLineCases) {
        for (const auto& [text, numeric] : fieldTexts) {
            SCOPED_TRACE(testing::Message() << each.what << " " << text);
            const QString lines = QString(each.lines).replace("{}", text);
            const QString rtk = "A,30.2,114.1,60,a,1\r\n" + lines + "\r\nZ,30.2,114.1,60,z,2\r\n";
            if (QString(text) == "30.5abc" && QString(each.what) == "offset direction") {
                boxes.screenshot = "junk-post-process-skipped-message";
            }
            QFile::remove(result);
            prompts.WillChoose(WriteText("day.rtk", rtk));
            prompts.WillChoose(library);
            prompts.WillChoose(result);
            Run(Command::PostProcess);

            const QString written = "处理完毕!\r\n成果文件为" + result;
            if (numeric || !each.used) {
                EXPECT_THAT(prompts.TakeTexts(), ElementsAre(written));
                const auto [north, east, height] = QString(text) == "30.5" ? each.filled : each.empty;
                EXPECT_EQ(TextOf(result),
                          before + platform::Format("T,{:.4f},{:.4f},{:.3f},c\r\n", north, east, height) +
                              after);
                continue;
            }
            const qsizetype line = rtk.left(rtk.indexOf("T,")).count("\r\n") + 1;
            EXPECT_THAT(prompts.TakeTexts(),
                        ElementsAre(written + "\n已跳过1行(数字格式错误1行),行号: " + QString::number(line)));
            EXPECT_EQ(TextOf(result), before + after) << "neither the line nor a group that it closes";
        }
    }
    EXPECT_EQ(boxes.pressed, 36);
}

TEST_F(JunkLosses, TheFieldReportRefusesASevenParWhosePointIsNoNumber)
{
    const QString ini = Path("A1.ini");
    ASSERT_TRUE(CJobFile::WriteJob(ini, FieldJobOnTheSite()));
    const QString rtk = WriteText("A1.RTK", "Rem Version1.0\r\n桩1,30.21,114.26,52,code,0,2\r\n");
    const QString report = Path("A1.txt");
    const auto generate = [&](QDialog& dialog, int field, const QString& text) {
        QFile::remove(report);
        WriteText("SEVEN.PAR", WithField(CommonPointsOnTheSite(), 1, field, text));
        Click(dialog, "ok");
        return QFileInfo::exists(report) ? std::optional(TextOf(report)) : std::nullopt;
    };

    RunDialog(Command::FieldJobReport, [&](QDialog& dialog) {
        support::Type(dialog, "iniPath", ini);
        support::Type(dialog, "rtkPath", rtk);
        for (int field = 1; field <= 6; ++field) { // latitude, longitude, height, north, east, grid height
            for (const auto& [text, numeric] : fieldTexts) {
                SCOPED_TRACE(testing::Message() << field << " " << text);
                if (numeric) {
                    prompts.WillPrintTo({}); // cancelled
                    prompts.WillPrintTo({});
                    const std::optional<QString> made = generate(dialog, field, text);
                    ASSERT_TRUE(made);
                    EXPECT_EQ(made, generate(dialog, field, platform::FixedText(ValueOf(text), 10)))
                        << "the report of the number that the text is";
                    EXPECT_EQ(made->count("K2"), 6) << "twice in each residual table, once in each list";
                    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
                    continue;
                }
                // Real boxes take no scripted printer, so only where nothing is printed.
                std::optional<support::RealMessageBoxes> boxes;
                if (field == 5 && QString(text) == "30.5abc") {
                    boxes.emplace(prompts).screenshot = "junk-seven-par-message";
                }
                EXPECT_FALSE(generate(dialog, field, text)) << "no report, and nothing printed";
                EXPECT_THAT(prompts.TakeTexts(), ElementsAre(notNumericMessage + Path("SEVEN.PAR")));
            }
        }
    });
}

TEST_F(JunkLosses, TheFieldReportRefusesAnRtkFileWhosePointIsNoNumber)
{
    const QString ini = Path("A1.ini");
    ASSERT_TRUE(CJobFile::WriteJob(ini, FieldJobOnTheSite()));
    WriteText("SEVEN.PAR", CommonPointsOnTheSite());
    const QString report = Path("A1.txt");
    const QString points =
        "Rem Version1.0\r\n桩1,30.21,114.26,52,code,0,2\r\n桩2,30.22,114.27,53,code,0,2\r\n";

    RunDialog(Command::FieldJobReport, [&](QDialog& dialog) {
        support::Type(dialog, "iniPath", ini);
        for (const int field : {1, 6}) { // the latitude, the antenna height
            for (const auto& [text, read] : fieldTexts) {
                SCOPED_TRACE(testing::Message() << field << " " << text);
                // Real boxes take no scripted printer, so only where nothing is printed.
                std::optional<support::RealMessageBoxes> boxes;
                if (field == 1 && QString(text) == "30.5abc") {
                    boxes.emplace(prompts).screenshot = "junk-field-report-message";
                }
                QFile::remove(report);
                const QString rtk = WriteText("A1.RTK", WithField(points, 2, field, text));
                support::Type(dialog, "rtkPath", rtk);
                if (read) {
                    prompts.WillPrintTo({}); // cancelled
                }
                Click(dialog, "ok");
                if (read) {
                    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
                    EXPECT_EQ(TextOf(report).count("点名:"), 2);
                } else {
                    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(notNumericMessage + rtk));
                    EXPECT_FALSE(QFileInfo::exists(report));
                }
            }
        }
    });
}

TEST_F(JunkLosses, TheSpatialDistanceToolRefusesAnRtkFileWhosePositionIsNoNumber)
{
    support::RealMessageBoxes boxes(prompts);
    CSpatialDistanceDlg dialog(Job());
    dialog.show();
    const QString targets = WriteText("b.rtk", "乙1,30.3,114.15,110\r\n乙2,31,115,20\r\n");
    const QString result = Path("d.txt");
    const auto browse = [&](const QString& side, const QString& path) {
        prompts.WillChoose(path);
        Click(dialog, side + "PathBrowse");
    };
    browse("target", targets);
    browse("result", result);
    const auto& names = support::Child<QComboBox>(dialog, "sourceSet");

    constexpr int antennaHeight = 6;
    const QString points = "甲1,30.3,114.15,10,,,1.8\r\n甲2,31,115,20,,,1.8\r\n";
    for (const int field : {1, 3, antennaHeight}) { // the latitude, the height, the antenna height
        for (const auto& [text, numeric] : fieldTexts) {
            SCOPED_TRACE(testing::Message() << field << " " << text);
            const bool read = numeric || field == antennaHeight; // which the tool does not read
            if (field == 1 && QString(text) == "30.5abc") {
                boxes.screenshot = "junk-spatial-distance-message";
            }
            QFile::remove(result);
            const QString sources = WriteText("a.rtk", WithField(points, 1, field, text));
            browse("source", sources);
            if (!read) {
                EXPECT_THAT(prompts.TakeTexts(), ElementsAre(notNumericMessage + sources));
                EXPECT_EQ(names.count(), 0) << "no point, so that none is paired with another's partner";
                continue;
            }
            EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
            EXPECT_EQ(names.count(), 2);
            Click(dialog, "batch");
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre("计算完毕!"));
            EXPECT_EQ(TextOf(result).count("\r\n"), 3);
        }
    }
}

} // namespace
} // namespace fieldcalc
