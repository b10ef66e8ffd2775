#include "fieldcalc/app/build_date.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QTest>

namespace fieldcalc {
namespace {

using support::Child;
using support::Choose;
using support::Click;
using support::TextIn;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int wgs84Row = 2;
constexpr int userRow = 36;

class MainDialog : public MainDialogFixture {
protected:
    bool IsChecked(const QString& name) const { return Child<QAbstractButton>(Window(), name).isChecked(); }

    QList<QAction*> Menus() const { return Window().findChild<QMenuBar*>()->actions(); }

    /// The number of items in each menu, followed by those of its submenus.
    QList<qsizetype> MenuSizes() const
    {
        QList<qsizetype> sizes;
        for (const QAction* top : Menus()) {
            sizes.append(top->menu()->actions().size());
            for (const QMenu* submenu : top->menu()->findChildren<QMenu*>()) {
                sizes.append(submenu->actions().size());
            }
        }
        return sizes;
    }

    /// Null when no menu has such an item.
    QAction* MenuItem(const QString& text) const
    {
        for (const QAction* menu : Menus()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == text) {
                    return item;
                }
            }
        }
        return nullptr;
    }
};

TEST(BuildDate, BecomesYearMonthDay)
{
    EXPECT_EQ(FormatBuildDate("Dec  5 2011"), "20111205");
    EXPECT_EQ(FormatBuildDate("Okt 15 2009"), "20090115");
}

TEST_F(MainDialog, EveryCommandHasAHandlerAndBothMenusAreComplete)
{
    for (int command = 0; command <= static_cast<int>(Command::Last); ++command) {
        EXPECT_TRUE(Window().Commands().Has(static_cast<Command>(command))) << "command " << command;
    }
    EXPECT_THAT(MenuSizes(), ElementsAre(5, 14, 24, 2, 2, 2));
    Run(Command::LanguageEnglish);
    EXPECT_THAT(MenuSizes(), ElementsAre(4, 10, 4, 2, 2));
}

TEST_F(MainDialog, StartsInChineseWithoutAJob)
{
    EXPECT_EQ(Window().windowTitle(), "FieldCalc5.0.20091015");
    EXPECT_FALSE(Window().windowIcon().pixmap(32).isNull());
    EXPECT_THAT(LogLines(), ElementsAre(">>信息提示:程序打开完毕!", ">>信息提示:新建或打开作业文件!"));
    EXPECT_TRUE(IsChecked("sourceType1") && IsChecked("targetType2"));
    EXPECT_EQ(Child<QComboBox>(Window(), "targetEllipsoid").count(), 37);
    EXPECT_EQ(TextIn(Window(), "sourceEllipsoid"), "北京54(krass)");
    EXPECT_EQ(TextIn(Window(), "sourceFlattening"), "298.3");
    support::Screenshot(Window(), "main_chinese");

    Run(Command::SaveJob);
    Run(Command::NoOperation);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(MainDialog, ClockKeepsTicking)
{
    for (const char* time : {"14:30:05", "14:30:06", "14:30:07"}) {
        EXPECT_EQ(TextIn(Window(), "time"), time);
        clock.Advance(std::chrono::seconds(1));
    }
}

TEST_F(MainDialog, LanguageChangesAtOnceAndIsRemembered)
{
    NewJob();
    ASSERT_NE(MenuItem("English"), nullptr);
    MenuItem("English")->trigger();
    EXPECT_THAT(LogLines(), ElementsAre(">>Tip:Start Program!", ">>Tip:New or Open Job!"));
    EXPECT_EQ(TextIn(Window(), "useFour"), "4 par.");
    EXPECT_EQ(Menus().first()->text(), "&Job");
    EXPECT_EQ(Menus().first()->menu()->actions().size(), 4);
    EXPECT_EQ(MenuItem("自定义椭球"), nullptr);
    EXPECT_EQ(platform::OpenProfile("FieldCalc", "FieldCalc").value("LanguateID/value").toInt(), 1033);

    Restart();
    EXPECT_EQ(Window().windowTitle(), "FieldCalc 5.0.20091015");
    support::Screenshot(Window(), "main_english");
    prompts.WillAnswer(false);
    Run(Command::Exit);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Are you sure to exit?"));

    ASSERT_NE(MenuItem("Chinese"), nullptr);
    MenuItem("Chinese")->trigger();
    EXPECT_EQ(TextIn(Window(), "targetType2"), "投影坐标xy");
    ASSERT_NE(MenuItem("自定义椭球"), nullptr);
    MenuItem("自定义椭球")->trigger();
    EXPECT_THAT(desktop.editedFiles, ElementsAre(platform::CurrentFolders().program + "ellipsoid.elp"));
}

TEST_F(MainDialog, NewJobClearsTheBoxesAndKeepsTheChoices)
{
    NewJob("First");
    Click(Window(), "useFour");
    Choose(Window(), "sourceEllipsoid", wgs84Row);

    EXPECT_EQ(NewJob("Road7"), Path("Road7/Road7.PRJ"));
    EXPECT_EQ(LogLines().last(), ">>信息提示:新建" + Path("Road7/Road7.PRJ") + "工程文件!");
    JobParameter stored; // what the window computes with
    stored.settings.sourceEllipsoid = wgs84Row;
    EXPECT_EQ(StoredJob(), stored);
    EXPECT_FALSE(IsChecked("useFour"));
    EXPECT_EQ(TextIn(Window(), "sourceEllipsoid"), "WGS 84");
}

TEST_F(MainDialog, NewJobAsksBeforeReplacingAJobAndReportsAFailedWrite)
{
    NewJob();
    Click(Window(), "useSeven");

    prompts.WillAnswer(false);
    NewJob();
    EXPECT_EQ(StoredJob().nSevenPar, 1);
    prompts.WillAnswer(true);
    NewJob();
    EXPECT_EQ(StoredJob().nSevenPar, 0);

    const support::FullDisk full;
    NewJob("Other");
    EXPECT_EQ(prompts.messages.back().text, "创建JOB文件错误,请检查错误!");
    EXPECT_EQ(prompts.messages.back().caption, "错误提示");
}

TEST_F(MainDialog, OpenJobShowsWhatWasSaved)
{
    const QString path = NewJob();
    Job().szdDa = 6378000.5;
    Click(Window(), "sourceType0");
    Click(Window(), "targetType1");
    Choose(Window(), "sourceEllipsoid", wgs84Row);
    Choose(Window(), "targetEllipsoid", userRow);
    Click(Window(), "usePlane");
    Run(Command::SaveJob);
    ASSERT_TRUE(QFile::rename(path, Path("site.prj")));

    Restart();
    OpenJob(Path("site.prj"));
    EXPECT_EQ(LogLines().last(), ">>信息提示:打开" + Path("site.prj") + "工程文件!");
    EXPECT_TRUE(IsChecked("sourceType0") && IsChecked("targetType1") && IsChecked("usePlane"));
    EXPECT_EQ(TextIn(Window(), "sourceAxis"), "6378137");
    EXPECT_EQ(TextIn(Window(), "targetAxis"), "6378000.5");
}

TEST_F(MainDialog, OtherFilesLeaveTheOpenJobAlone)
{
    const QString path = NewJob();
    const QStringList log = LogLines();

    OpenJob(Write("roads.prj", R"(GEOGCS["WGS 84"])"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("读JOB参数错误!"));

    OpenJob(Write("field.par", "[Seven Par]\r\nszddx=1.5\r\n"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Read Status Par file failed!", "读取配置文件错误!"));
    EXPECT_EQ(GetWorkspace().FieldJob().parameters.szddx, 1.5);

    EXPECT_EQ(GetWorkspace().JobPath(), path);
    EXPECT_EQ(Job(), JobParameter{});
    EXPECT_EQ(LogLines(), log);
}

TEST_F(MainDialog, LastEllipsoidShowsTheJobsSizeWhenChosenAndTheTablesWhenEdited)
{
    Choose(Window(), "sourceEllipsoid", userRow);
    EXPECT_EQ(TextIn(Window(), "sourceAxis"), "6378245");
    emit Child<QComboBox>(Window(), "sourceEllipsoid").editTextChanged("WGS 72");
    EXPECT_EQ(TextIn(Window(), "sourceAxis"), "6378135");
}

TEST_F(MainDialog, EachBoxWritesItsOwnFlag)
{
    Click(Window(), "useFour");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请新建或打开工程文件!"));
    EXPECT_FALSE(IsChecked("useFour") || GetWorkspace().UseFour());

    NewJob();
    const std::pair<const char*, int JobParameter::*> boxes[] = {
        {"useFour", &JobParameter::nDifang},     {"useShifts", &JobParameter::nUseCorr},
        {"useFit", &JobParameter::nUseNihe},     {"useSeven", &JobParameter::nSevenPar},
        {"usePlane", &JobParameter::nPlanCheck}, {"useHeight", &JobParameter::nHeightCheck}};
    for (const auto& [name, flag] : boxes) {
        JobParameter expected;
        expected.*flag = 1;
        Click(Window(), name);
        EXPECT_EQ(StoredJob(), expected) << name;
        EXPECT_TRUE(IsChecked(name)) << name;
        Click(Window(), name);
        EXPECT_EQ(StoredJob(), JobParameter{}) << name;
    }

    const support::FullDisk full;
    Click(Window(), "useFit");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("创建Ini文件错误,请检查错误!"));
    EXPECT_TRUE(GetWorkspace().UseFit());
}

TEST_F(MainDialog, PlaneOnlyForcesAndThenKeepsPlaneCoordinates)
{
    Run(Command::PlaneOnlyToggle);
    EXPECT_FALSE(Child(Window(), "sourceType1").isEnabled() || Child(Window(), "targetType0").isEnabled());
    Run(Command::PlaneOnlyToggle);
    EXPECT_TRUE(Child(Window(), "sourceType1").isEnabled() && IsChecked("sourceType2"));
    EXPECT_EQ(GetWorkspace().SourceType(), CoordinateType::Plane);
}

TEST_F(MainDialog, EveryWayOutAsksFirstAndEnterIsNone)
{
    NewJob();
    Click(Window(), "sourceType0");
    QTest::keyClick(&Window(), Qt::Key_Return);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());

    const std::function<void()> waysOut[] = {
        [this] { QTest::keyClick(&Window(), Qt::Key_Escape); }, [this] { Window().close(); },
        [this] { MenuItem("退出")->trigger(); },
        [this] { Window().findChild<QSystemTrayIcon*>()->contextMenu()->actions().last()->trigger(); }};
    for (const auto& leave : waysOut) {
        prompts.WillAnswer(false);
        leave();
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请确认是否要退出程序?"));
        EXPECT_TRUE(Window().isVisible());
    }
    EXPECT_EQ(StoredJob(), JobParameter{});

    prompts.WillAnswer(true);
    prompts.WillAnswer(false);
    Window().close();
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请确认是否要退出程序?", "请确认是否保存程序数据?"));
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(StoredJob().settings.sourceType, CoordinateType::Cartesian);
}

TEST_F(MainDialog, TabLeadsThroughThePageBeforeTheLog)
{
    Child(Window(), "pages").setFocus();
    for (const char* name : {"sourceValue0", "sourceValue1", "sourceValue2", "transformPoint", "targetValue0",
                             "targetValue1", "targetValue2", "log"}) {
        QTest::keyClick(Window().focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Window().focusWidget()->objectName(), name);
    }
}

TEST_F(MainDialog, TrayIconBringsTheWindowBack)
{
    Window().showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().isVisible(), !QSystemTrayIcon::isSystemTrayAvailable());

    Window().hide();
    emit Window().findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(Window().isVisible() && !Window().isMinimized());
}

TEST_F(MainDialog, AboutBoxNamesTheVersion)
{
    RunDialog(Command::AppAbout, [](QDialog& dialog) {
        EXPECT_EQ(TextIn(dialog, "version"), "FieldCalc 5.0.20091015");
        support::Screenshot(dialog, "about");
        Click(dialog, "ok");
        EXPECT_FALSE(dialog.isVisible());
    });
}

TEST_F(MainDialog, RoadFormatsGoToTheCurrentFolder)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path()));
    Run(Command::WriteRoadFormats);
    QDir::setCurrent(previous);
    EXPECT_EQ(support::TextOf(Path("format.set")), "Roadfile:rod:2c::{点名,纬度,经度,椭球高,其它}\r\n"
                                                   "Roadfile:rod:2c::{点名,北方向X,东方向Y,水准高,其它}\r\n");
}

} // namespace
} // namespace fieldcalc
