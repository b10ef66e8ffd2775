#include "terrabook/settings/recent_files.h"
#include "terrabook/ui/dialogs/splash_wnd.h"
#include "tests/terrabook/export/read_back.h"
#include "tests/terrabook/ui/frame_fixture.h"

#include <QDir>
#include <QMenu>

namespace terrabook {
namespace {

using namespace std::chrono_literals;
using namespace support;
using Frame = FrameFixture;

TEST_F(Frame, AnAfternoonWithTheExampleSite)
{
    RestartWith([](ConfigSettings& settings) { settings.bShowMap = true; });
    frame->OpenFromCommandLine(CopyFromSource("examples/site.tgs"));
    EXPECT_EQ(Properties()["工程名称"], "site");
    EXPECT_EQ(Properties()["测点"], "13");

    const QImage withoutLayer = Picture();
    AddLayer(CopyFromSource("examples/site.dxf"));
    Run("zoomToData");
    EXPECT_NE(Picture(), withoutLayer);
    Import(CopyFromSource("examples/site.trk"));
    EXPECT_THAT(Search("巡查"), testing::Contains("航迹点个数:160"));

    ClickMap(PixelAt(geodesy::NorthEast{3375490, 528570}));
    EXPECT_EQ(Properties()["名称"], "一号地块");
    EXPECT_NEAR(Properties()["面积"].section(u' ', 0, 0).toDouble(), 150 * 105, 3);
    Search("电杆3");
    Screenshot(*frame, "terrabook");

    prompts.WillAnswer(true);
    Click(*frame, "delete");
    EXPECT_EQ(Properties()["测点"], "12");

    RunDialog("export", [&](QDialog& dialog) {
        Choose(dialog, "type", 2);
        prompts.WillChoose(Path("site.gpx"));
        Click(dialog, "browse");
        Click(dialog, "ok");
    });
    EXPECT_EQ(prompts.TakeTexts(), QStringList({"确认删除数据后，数据将彻底删除!", "数据转换成功！"}));
    EXPECT_EQ(ReadBack(Path("site.gpx"), "GPX").Features("waypoints").size(), 12);
}

TEST_F(Frame, OnlyCommandLineFilesBecomeRecentAndTheLastFourStay)
{
    QStringList expected;
    for (const char* name : {"a.tgs", "b&c.tgs", "C.TGS", "notes.txt", "e.tgs"}) {
        expected.prepend(Write(name, ProjectFileBytes(Farm())));
        frame->OpenFromCommandLine(expected.first());
    }
    frame->OpenFromCommandLine(Path("missing.tgs"));
    Open(Farm());
    EXPECT_EQ(prompts.TakeTexts(),
              QStringList({"本软件仅支持(*.tgs)文件！",
                           "文件不存在!\n" + QDir::toNativeSeparators(Path("missing.tgs"))}));

    Restart();
    EXPECT_EQ(RecentFiles(), expected.first(4));
    auto& menu = Child<QMenu>(*frame, "recentFiles");
    emit menu.aboutToShow();
    ASSERT_EQ(menu.actions().size(), 4);
    menu.actions()[1]->trigger();
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"本程序只支持*.tgs文件！"});
    menu.actions()[2]->trigger();
    EXPECT_EQ(Properties()["工程名称"], "C");
}

TEST_F(Frame, TheLastDroppedFileIsOpenedAndIsTheOneThatEditsChange)
{
    const QString first = Open(Farm());
    const QByteArray untouched = BytesOf(first);
    const QString second = Write("second.tgs", untouched);
    Drop({first, second});
    EXPECT_EQ(Properties()["工程名称"], "second");

    Search("P1");
    prompts.WillAnswer(true);
    Click(*frame, "delete");
    EXPECT_EQ(BytesOf(first), untouched);
    EXPECT_NE(BytesOf(second), untouched);

    prompts.TakeTexts();
    Drop({second, Path("photo.jpg")});
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"本软件仅支持(*.tgs)文件！"});
}

TEST_F(Frame, AFailedOpeningLeavesNothingAndAFailedImportChangesNothing)
{
    Open(Farm());
    const QImage before = Picture();
    Import(Write("bad.tgs", "junk"));
    Import(Write("bad.trk", "junk"));
    Import(Write("bad.txt", "junk"));
    Import(Path("bad.tgs"));
    EXPECT_EQ(prompts.TakeTexts(),
              QStringList({"导入工程文件失败！", "导入航迹文件失败！", "导入工程文件失败！"}));
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(Search("P1").first(), "点名:P1");

    prompts.WillChoose(Path("bad.tgs"));
    Run("open");
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"文件中包含非法数据！"});
    EXPECT_FALSE(Shows(factory.colorPt1, PixelAt(At(0, 0))));
    EXPECT_EQ(Properties()["工程名称"], "");
    EXPECT_EQ(Search("P1"), QStringList{"请先打开工程文件！"});
}

TEST_F(Frame, ACommandThatThrowsIsToldAndTheFrameGoesOn)
{
    Open(Farm());
    const QImage before = Picture();
    prompts.WillFailChooser();
    Run("open");
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"操作未能完成: 内存不足"});
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(Search("P1").first(), "点名:P1");
}

TEST_F(Frame, ImportingANamesakeAsksFirst)
{
    Open(Farm(), "farm.tgs");
    const QString namesake = Write("old/FARM.TGS", ProjectFileBytes(Farm()));
    prompts.WillAnswer(false);
    Import(namesake);
    EXPECT_EQ(Properties()["测点"], "2");
    prompts.WillAnswer(true);
    Import(namesake);
    EXPECT_EQ(Properties()["测点"], "4");

    prompts.TakeTexts();
    prompts.WillAnswer(false);
    Import(Write("farm.trk", TrackFileBytes({"巡查", {At(0, 0), At(1, 0)}})));
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"在打开的航迹文件中存在与之同名的航迹，是否继续进行导入？"});
}

TEST_F(Frame, TheFullProgressBarStaysForAMomentAfterTheLastWork)
{
    const QString path = Open(Farm());
    clock.Advance(400ms);
    frame->OpenFromCommandLine(path);
    clock.Advance(599ms);
    EXPECT_EQ(TextIn(*frame, "statusText"), "读取工程文件成功！");
    EXPECT_TRUE(Child(*frame, "progress").isVisible());
    clock.Advance(1ms);
    EXPECT_EQ(TextIn(*frame, "statusText"), "");
    EXPECT_FALSE(Child(*frame, "progress").isVisible());
}

TEST_F(Frame, BarsFollowTheirMenuItemsAndTheOtherWayRound)
{
    for (const auto& [command, name] : {std::pair{"viewToolBar", "toolBar"},
                                        {"viewStatusBar", "statusBar"},
                                        {"viewSearchBar", "侧边栏左"},
                                        {"viewPropertyBar", "侧边栏右"}}) {
        QWidget& bar = Child(*frame, name);
        Run(command);
        EXPECT_FALSE(bar.isVisible()) << name;
        Run(command);
        EXPECT_TRUE(bar.isVisible()) << name;
        bar.close();
        EXPECT_FALSE(Child<QAction>(*frame, command).isChecked()) << name;
    }
}

TEST_F(Frame, StartsItsNeighboursAndShowsItsName)
{
    Run("coordTransform");
    Run("dataTransfer");
    EXPECT_EQ(desktop.startedPrograms, QStringList({"FieldCalc", "UsbFerry"}));
    RunDialog("fileTransform", [](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle(), "文件转换"); });
    RunDialog("about", [](QDialog& dialog) {
        EXPECT_THAT(TextIn(dialog, "buildDate").toStdString(),
                    testing::MatchesRegex("更新于：[A-Z][a-z]{2} +[0-9]+ [0-9]{4}"));
        Screenshot(dialog, "about");
    });

    CSplashWnd::ShowSplashScreen(*frame);
    const QPointer splash = &Child(*frame, "splash");
    clock.Advance(1999ms);
    EXPECT_TRUE(splash->isVisible());
    clock.Advance(1ms);
    EXPECT_TRUE(WaitUntil([&] { return splash.isNull(); }));
}

} // namespace
} // namespace terrabook
