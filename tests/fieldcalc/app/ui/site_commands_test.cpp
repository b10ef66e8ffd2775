#include "fieldcalc/app/field_job_import.h"
#include "fieldcalc/transform/ui/point_library_dlgs.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/fieldcalc/transform/control_site.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

namespace fieldcalc {
namespace {

using support::Click;
using support::Screenshot;
using support::TextIn;
using support::TextOf;
using support::Type;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int horizontalResidual = 7;
constexpr int verticalResidual = 8;

QTableWidget& List(const QDialog& dialog)
{
    return support::Child<QTableWidget>(dialog, "list");
}

QStringList Column(const QDialog& dialog, int column)
{
    QStringList texts;
    for (int row = 0; row < List(dialog).rowCount(); ++row) {
        texts.append(List(dialog).item(row, column)->text());
    }
    return texts;
}

void Select(const QDialog& dialog, std::initializer_list<int> rows)
{
    QTableWidget& list = List(dialog);
    list.clearSelection();
    for (const int row : rows) {
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

/// Presses a button that opens a dialog.
void Open(const QDialog& dialog, const QString& button, const std::function<void(QDialog&)>& use)
{
    support::WithDialog([&] { Click(dialog, button); }, use);
}

class SiteCommands : public MainDialogFixture {
protected:
    void ClickAndChoose(const QDialog& dialog, const QString& button, const QString& path)
    {
        prompts.WillChoose(path);
        Click(dialog, button);
    }

    void ClickAndAnswer(const QDialog& dialog, const QString& button, bool yes)
    {
        prompts.WillAnswer(yes);
        Click(dialog, button);
        prompts.TakeTexts();
    }

    void Calibrate(const QString& library, const std::function<void(QDialog&)>& use)
    {
        WriteText("site.cot", library);
        RunDialog(Command::SiteCalibration, [&](QDialog& dialog) {
            ClickAndChoose(dialog, "import", libraryPath);
            use(dialog);
        });
    }

    const ControlSite site;
    const QString libraryPath = Path("site.cot");
};

TEST_F(SiteCommands, CalibratesOnTheJobsMeridianAndRemembersTheFileOnlyAfterOk)
{
    Job().szdCenter = 87;
    const JobParameter before = Job();
    const QString library = ControlSite(87).Library();
    Calibrate(library, [](QDialog& dialog) { Click(dialog, "cancel"); });
    EXPECT_EQ(TextOf(libraryPath), library);
    RunDialog(Command::SiteCalibration, [](QDialog& dialog) { EXPECT_THAT(Column(dialog, 0), IsEmpty()); });

    Calibrate(library, [](QDialog& dialog) { Click(dialog, "ok"); });
    EXPECT_EQ(TextOf(libraryPath), QString(library).replace(",,,", ",0.000,0.000,"));
    RunDialog(Command::SiteCalibration, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), libraryPath);
        EXPECT_THAT(Column(dialog, 0), SizeIs(7));
        Screenshot(dialog, "site_calibration");
    });
    EXPECT_EQ(Job(), before);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(SiteCommands, TheFitChoicesRecomputeAndReachTheFieldJob)
{
    GetWorkspace().FieldJob().path = Write("field/day.PAR", "");
    Calibrate(site.Library(3), [](QDialog& dialog) {
        EXPECT_NE(Column(dialog, verticalResidual).front(), "0.000");
        Open(dialog, "settings", [](QDialog& settings) {
            Screenshot(settings, "calibration_settings");
            support::Choose(settings, "planeFit", 0);
            Click(settings, "ok");
        });
        EXPECT_THAT(Column(dialog, verticalResidual), Each("0.000"));
        Click(dialog, "ok");
    });
    FieldSystemParameter stored;
    ASSERT_TRUE(ReadSystemPar(Path("field/day.ini"), stored));
    EXPECT_EQ(stored.nPlaneNihe, 0);
    EXPECT_EQ(stored.nCurveNihe, 1);

    GetWorkspace().FieldJob().path = Path("gone/day.PAR");
    RunDialog(Command::SiteCalibration, [](QDialog& dialog) { Click(dialog, "ok"); });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("保存配置文件错误!"));
}

TEST_F(SiteCommands, AControlPointIsPickedFromTheLibrariesAndChecked)
{
    Calibrate({}, [&](QDialog& dialog) {
        Open(dialog, "add", [&](QDialog& point) {
            Click(point, "ok");
            Open(point, "pickPlane", [&](QDialog& library) {
                ClickAndChoose(library, "import", WriteText("a.dat", "A,1,2,3\n界桩,1000,2000,50,桩\n"));
                Select(library, {1});
                Screenshot(library, "coord_library");
                Click(library, "ok");
            });
            Click(point, "ok");
            Type(point, "height", "50,5");
            Open(point, "pickGeodetic", [&](QDialog& library) {
                ClickAndChoose(library, "import", WriteText("a.rtk", "G,30.2,114.1,60,c,1.5\n"));
                const QPoint cell = List(library).visualItemRect(List(library).item(0, 1)).center();
                QTest::mouseClick(List(library).viewport(), Qt::LeftButton, {}, cell);
                QTest::mouseDClick(List(library).viewport(), Qt::LeftButton, {}, cell);
            });
            Screenshot(point, "control_point");
            Click(point, "ok");
            Type(point, "height", "50.5");
            Type(point, "name", "界,桩");
            Click(point, "ok");
            Type(point, "name", "界桩");
            Click(point, "ok");
        });
        Click(dialog, "ok");
    });
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("平面坐标不能为空，请重新输入！", "原始坐标不能为空，请重新输入！",
                            "请输入一个数字!", "点名中不能有逗号或换行!"));
    EXPECT_EQ(TextOf(libraryPath), "界桩,1000,2000,50.5,30.2,114.1,60,0.000,0.000,Y,Y,\r\n");
}

TEST_F(SiteCommands, ABlunderIsFoundSwitchedOffAndWarnedOf)
{
    Calibrate(site.Library(), [&](QDialog& dialog) {
        for (const char* button : {"edit", "delete", "toggleUse"}) {
            Click(dialog, button);
        }
        EXPECT_THAT(prompts.TakeTexts(), SizeIs(3));

        Select(dialog, {6});
        Open(dialog, "edit", [&](QDialog& point) {
            Type(point, "north", platform::Format("{:.4f}", site.Known(ControlSite::places[6]).north + 2));
            Click(point, "ok");
        });
        EXPECT_NE(Column(dialog, horizontalResidual).front(), "0.000");
        Open(dialog, "toggleUse", [](QDialog& use) {
            Screenshot(use, "point_use");
            Click(use, "useHorizontal");
            Click(use, "ok");
        });
        EXPECT_EQ(Column(dialog, horizontalResidual).front(), "0.000");
        EXPECT_EQ(Column(dialog, horizontalResidual).back(), "2.000");
        Open(dialog, "saveAs", [](QDialog& warning) {
            Screenshot(warning, "limit_warning");
            EXPECT_EQ(support::Child<QPlainTextEdit>(warning, "warnings").toPlainText(),
                      "第 7 点水平精读因子超限\n");
        });

        ClickAndAnswer(dialog, "delete", true);
        ClickAndChoose(dialog, "saveAs", Path("good"));
        EXPECT_EQ(dialog.windowTitle(), Path("good.cot"));
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("控制点文件保存成功！"));
    EXPECT_EQ(TextOf(Path("good.cot")), site.Library(6).replace(",,,", ",0.000,0.000,"));
}

TEST_F(SiteCommands, FailuresAreShownAndHarmNoFile)
{
    const QString twice = site.Library(1).repeated(2);
    Calibrate(twice, [&](QDialog& dialog) {
        ClickAndChoose(dialog, "import", Path("missing.cot"));
        EXPECT_EQ(dialog.windowTitle(), libraryPath);
        const support::FullDisk full;
        ClickAndChoose(dialog, "report", Path());
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("发生错误，不能正确计算该矩阵的逆阵!\n", "打开文件错误!",
                            "写文件失败!\n" + Path("Control.knw"), "写文件失败!\n" + Path("GPS Report.html"),
                            "写文件失败!\n" + libraryPath));
    EXPECT_EQ(TextOf(libraryPath), twice);
}

TEST_F(SiteCommands, TheReportIsOfferedAndForgetsClearedPoints)
{
    const QString report = Path("GPS Report.html");
    Calibrate(site.Library(), [&](QDialog& dialog) {
        prompts.WillChoose(Path());
        ClickAndAnswer(dialog, "report", true);
        EXPECT_FALSE(TextOf(report).contains("不使用水平平差参数"));
        EXPECT_EQ(TextOf(Path("Control.knw")).count(" 1451 "), 7);

        ClickAndAnswer(dialog, "clear", true);
        prompts.WillChoose(Path());
        ClickAndAnswer(dialog, "report", false);
        EXPECT_TRUE(TextOf(report).contains("不使用水平平差参数"));
    });
    EXPECT_THAT(desktop.openedFiles, ElementsAre(report));
}

TEST_F(SiteCommands, APointLibraryEditsItsOwnFile)
{
    const QString path = WriteText("own.blh", " A ,30.1,114.1\nB,1,2,3,b,more\nC,4,5,6,c\n\nbelow the gap\n");
    CLatLongLibraryDlg library;
    library.SetLibraryFile(path);
    std::optional<LibraryPoint> picked;
    support::WithDialog([&] { picked = library.Pick(); },
                        [&](QDialog& dialog) {
                            ClickAndChoose(dialog, "import", Path("missing.blh"));
                            Select(dialog, {2, 1});
                            ClickAndAnswer(dialog, "delete", true);
                            Open(dialog, "add", [](QDialog& point) {
                                Type(point, "name", "D");
                                Click(point, "ok");
                            });
                            Select(dialog, {1});
                            Open(dialog, "edit", [](QDialog& point) {
                                Screenshot(point, "library_point");
                                Type(point, "code", "new");
                                Click(point, "ok");
                            });
                            ClickAndAnswer(dialog, "clear", false);
                            Click(dialog, "ok");
                        });
    EXPECT_EQ(picked.value().name, "C");
    EXPECT_EQ(TextOf(path), " A ,30.1,114.1,,\r\nC,4,5,6,new\r\nbelow the gap,,,,\r\nD,,,,\r\n");
}

TEST_F(SiteCommands, TheLibraryEditorWritesFixedDecimalsAndDeletesOnlyWhatIsConfirmed)
{
    WriteText("site.cot", "A,1,2,3,23.07591234,114,9,0.012,0.034,Y\n\nB\nC,0,0,0,0,0,0,,,Y,Y\nD\n");
    RunDialog(Command::ControlPointLibrary, [&](QDialog& dialog) {
        Click(dialog, "save");
        ClickAndChoose(dialog, "open", libraryPath);
        ClickAndChoose(dialog, "open", Path("missing.cot"));
        EXPECT_EQ(TextIn(dialog, "path"), libraryPath);
        EXPECT_THAT(prompts.TakeTexts(), SizeIs(2));
        Screenshot(dialog, "control_point_library");

        Select(dialog, {1, 2, 3});
        prompts.WillAnswer(true);
        prompts.WillAnswer(false);
        ClickAndAnswer(dialog, "delete", true);
        Select(dialog, {1});
        Open(dialog, "modify", [](QDialog& point) {
            Screenshot(point, "control_point_input");
            Type(point, "east", "7.5");
            Click(point, "useVertical");
            Click(point, "ok");
        });
        Open(dialog, "add", [](QDialog& point) {
            Click(point, "ok");
            EXPECT_EQ(point.focusWidget(), &support::Child<QLineEdit>(point, "north"));
        });
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请输入一个数字!"));
        ClickAndChoose(dialog, "new", Path("new.cot"));
        EXPECT_EQ(TextOf(Path("new.cot")), "");
        Click(dialog, "save");
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据保存完毕!"));
    EXPECT_EQ(TextOf(Path("new.cot")), "A,1.0000,2.0000,3.0000,23.0759123400,114.0000000000,9.0000,,,Y, ,\r\n"
                                       "C,0.0000,7.5000,0.0000,0.0000000000,0.0000000000,0.0000,,,Y,N,\r\n");
}

TEST_F(SiteCommands, PostProcessingNeedsAllThreeFiles)
{
    Job().szdCenter = 114;
    const QString rtk = WriteText("day.rtk", "N,30.2,114.1,60,c,2\nheading\n");
    prompts.WillChoose(rtk);
    prompts.WillCancelChooser();
    Run(Command::PostProcess);

    prompts.WillChoose(rtk);
    prompts.WillChoose(WriteText("site.cot", "K,1000,2000,50,30.2,114.1,60,,,Y,Y,"));
    prompts.WillChoose(Path("day.dat"));
    Run(Command::PostProcess);
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("处理完毕!\r\n成果文件为" + Path("day.dat") + "\n已跳过1行(非点位1行),行号: 2"));
    EXPECT_EQ(TextOf(Path("day.dat")), "N,1000.0000,2000.0000,48.000,c\r\n");
}

TEST_F(SiteCommands, TheHeightModeReachesTheJobFile)
{
    NewJob();
    RunDialog(Command::HeightMode, [](QDialog& dialog) {
        Click(dialog, "mode1");
        Click(dialog, "ok");
    });
    EXPECT_EQ(StoredJob().nHeightMode, 2);
}

} // namespace
} // namespace fieldcalc
