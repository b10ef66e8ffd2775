#include "fieldcalc/app/field_report.h"

#include "fieldcalc/app/ui/field_report_dlg.h"
#include "fieldcalc/engine/job_file.h"
#include "geodesy/angles.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "tests/fieldcalc/app/ui/field_job_site.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/proj_judge.h"
#include "tests/support/widgets.h"

#include <QRegularExpression>

namespace fieldcalc {
namespace {

using geodesy::Radians;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

class FieldReportTest : public MainDialogFixture {
protected:
    FieldReportTest() { EXPECT_TRUE(CJobFile::WriteJob(ini, job)); }

    QStringList Report()
    {
        EXPECT_TRUE(WriteFieldReport(rtk, ini, report));
        return platform::ReadLines(report).value();
    }

    /// The numbers with decimals between the text `from` and the next `to`.
    static std::vector<double> Numbers(const QStringList& lines, const QString& from, const QString& to)
    {
        std::vector<double> numbers;
        const QString part = lines.join(' ').section(from, 1).section(to, 0, 0);
        for (const QString& word : part.split(' ')) {
            if (word.contains('.')) {
                numbers.push_back(platform::LeadingNumber(word));
            }
        }
        return numbers;
    }

    JobParameter job = FieldJobOnTheSite();
    const QString ini = Path("A1.ini");
    const QString report = Path("A1.txt");
    const QString rtk =
        WriteText("A1.RTK", "Rem Version1.0\r\nRem Projection Datums DataTime2009-10-15\r\n\r\n"
                            "桩1,30.21,114.26,52,code,0,2\r\nRemote,30.1,114.1,0\r\n");
    const QString commonPointLines = CommonPointLine("控1", 5, 5, 20) + CommonPointLine("K2", 35, 8, 310) +
                                     "\r\n" + CommonPointLine("K3", 38, 42, 95) +
                                     CommonPointLine("K4", 3, 40, 640);
    const QString commonPoints = WriteText("SEVEN.PAR", commonPointLines);
};

TEST_F(FieldReportTest, AgreesWithProj)
{
    const QStringList lines = Report();
    EXPECT_THAT(Numbers(lines, "B:七参数转换", "B:"),
                ElementsAre(DoubleNear(-15, 0.007), DoubleNear(130, 0.007), DoubleNear(80, 0.007),
                            DoubleNear(0.4, 0.0003), DoubleNear(-0.7, 0.0003), DoubleNear(1.1, 0.0003),
                            DoubleNear(2.5, 0.002)));
    EXPECT_THAT(Numbers(lines, "B:残差", "B:"), Pointwise(DoubleNear(0.00011), std::vector<double>(24)));

    const auto base = support::ProjJudge("+proj=cart +ellps=WGS84")
                          .ToCartesian({Radians(30 + 20 / 60.0), Radians(114 + 25 / 60.0), 60});
    const std::vector<double> station = Numbers(lines, "B:参考站", "B:");
    EXPECT_THAT(station, Pointwise(DoubleNear(0.001), {base.x, station.at(1), base.y, station.at(3), base.z,
                                                       60.0, job.szdBaseY, job.szdBaseX, job.szdBaseH}));
    EXPECT_NEAR(DmsToDegrees(station[1]), 114 + 25 / 60.0, 3e-6);
    EXPECT_NEAR(DmsToDegrees(station[3]), 30 + 20 / 60.0, 3e-6);

    const auto [north, east, height] = InGrid(21, 26, 50);
    const double dN = north - job.szdBaseX;
    const double dE = east - job.szdBaseY;
    const double dH = height - job.szdBaseH;
    EXPECT_THAT(Numbers(lines, "B:基线结果", "B:"),
                Pointwise(DoubleNear(0.001), {east, dE, north, dN, height, dH, std::hypot(dN, dE, dH)}));
}

TEST_F(FieldReportTest, SolvesAndChecksAtOneProjectionHeight)
{
    job.szdHigh = 500;
    ASSERT_TRUE(CJobFile::WriteJob(ini, job));
    WriteText("SEVEN.PAR", CommonPointLine("K1", 35, 40, 20));
    const QStringList lines = Report();
    EXPECT_THAT(Numbers(lines, "B:残差", "B:"), Pointwise(DoubleNear(0.00011), std::vector<double>(6)));
}

TEST_F(FieldReportTest, LaysTheRemarksOutInColumnsOfBytes)
{
    QStringList lines = Report();
    EXPECT_EQ(lines[2], "作业名：" + QString(12, ' ') + "A1" + QString(28, ' '));
    EXPECT_TRUE(lines.contains("     点名:                 桩1"));
    for (QString& line : lines) {
        line = line.simplified();
    }
    EXPECT_THAT(lines.sliced(4, 15),
                ElementsAre("Rovix版本： 1.0", "B:坐标系统", "创建时间： 2009-10-15", "转换模型： Bursa-Wolf",
                            "系统A A F", "WGS84 6378137 298.257223563", "系统B A F",
                            "BJ54 6378245.0000 298.3000", "投影参数：", "中央子午线经度: 114.0000",
                            "X加常数: 0.0000", "Y加常数: 500000.0000", "投影比例尺: 1.0000", "投影高: 0.0000",
                            "B:七参数转换"));
}

TEST_F(FieldReportTest, TheDialogWritesThenPrintsAndStaysOpen)
{
    const QString pdf = Path("out.pdf");
    RunDialog(Command::FieldJobReport, [&](QDialog& dialog) {
        prompts.WillChoose(rtk);
        support::Click(dialog, "rtkPathBrowse");
        support::Type(dialog, "iniPath", ini);
        support::Screenshot(dialog, "field_report");

        prompts.WillPrintTo({});
        support::Click(dialog, "ok");
        EXPECT_TRUE(QFileInfo::exists(report));
        EXPECT_THAT(prompts.TakeTexts(), IsEmpty());

        prompts.WillPrintTo(Path("missing/out.pdf"));
        support::Click(dialog, "ok");
        prompts.WillPrintTo(pdf);
        support::Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("报表已保存,但打印失败!\n" + report, "成功生成报表!"));
    EXPECT_EQ(support::BytesOf(pdf).count("/Type /Page\n"), 3);
}

TEST_F(FieldReportTest, AFailureIsReportedAndKeepsTheEarlierReport)
{
    Write("A1.txt", "earlier");
    CFieldReportDlg dialog;
    const auto expectRefusal = [&](const QString& rtkPath, const QString& iniPath, const QString& message) {
        support::Type(dialog, "rtkPath", rtkPath);
        support::Type(dialog, "iniPath", iniPath);
        support::Click(dialog, "ok");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(message));
        EXPECT_EQ(support::BytesOf(report), "earlier");
    };
    const QString malformed = "文件格式错误或数据不完整!\n";

    expectRefusal(rtk, Path("none.ini"), "读Ini文件错误,请检查错误!");
    expectRefusal(Path("A1.org"), ini, "无法读取文件!\n" + Path("A1.org"));
    expectRefusal(report, ini, "目标文件不能与源文件相同!\n" + report);
    expectRefusal(Write("A1.dat", "P,114,30,0\n"), ini, malformed + Path("A1.dat"));
    for (const char* dms : {"30.6030", "30.7500", "30.9999999999", "30.5961"}) { // no angle
        expectRefusal(WriteText("A2.RTK", QString("P,%1,114.1,0\n").arg(dms)), ini,
                      malformed + Path("A2.RTK"));
    }
    {
        const support::FullDisk full(100);
        expectRefusal(rtk, ini, "无法写入文件!\n" + report);
    }
    for (const QString& points : {QString(), CommonPointLine("K", 5, 5, 20).repeated(3)}) {
        WriteText("SEVEN.PAR", points);
        expectRefusal(rtk, ini, malformed + commonPoints);
    }
    WriteText("SEVEN.PAR", commonPointLines);
    JobParameter fresh;
    ASSERT_TRUE(CJobFile::ReadJob(ini, fresh));
    fresh.szlTy = -300000; // the grid points then lie 800 km from the meridian
    const QString freshIni = Path("fresh.ini");
    ASSERT_TRUE(CJobFile::WriteJob(freshIni, fresh));
    expectRefusal(rtk, freshIni, "点位距中央子午线8.3°,超出投影带范围,请检查中央子午线!\n" + commonPoints);

    QFile::remove(commonPoints);
    expectRefusal(rtk, ini, "无法读取文件!\n" + Path("seven.par"));
}

TEST_F(FieldReportTest, SurvivesDamagedFiles)
{
    for (const QString& path : {rtk, commonPoints}) {
        support::ForEachDamagedFile(
            path,
            [this] {
                if (WriteFieldReport(rtk, ini, report)) {
                    EXPECT_FALSE(
                        support::TextOf(report).contains(QRegularExpression(R"([ -](nan|inf)m?\s)")));
                }
            },
            100);
    }
}

} // namespace
} // namespace fieldcalc
