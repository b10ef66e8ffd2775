#include "terrabook/settings/config_file.h"
#include "tests/support/proj_judge.h"
#include "tests/terrabook/ui/frame_fixture.h"

#include <QTabWidget>
#include <QTest>

namespace terrabook {
namespace {

using namespace support;

constexpr int apl49 = 15;
constexpr int userDefined = 44;

class Settings : public FrameFixture {
protected:
    void Change(const std::function<void(QDialog&)>& use, const QString& command = "settings") const
    {
        RunDialog(command, [&](QDialog& dialog) {
            use(dialog);
            Click(dialog, "ok");
        });
    }

    /// The first point, as an export has it.
    geodesy::NorthEast ExportedPoint()
    {
        RunDialog("export", [&](QDialog& dialog) {
            Choose(dialog, "type", 1);
            prompts.WillChoose(Path("points.dat"));
            Click(dialog, "browse");
            Click(dialog, "ok");
        });
        const QStringList fields = TextOf(Path("points.dat")).split(u',');
        return {fields.at(3).toDouble(), fields.at(2).toDouble()};
    }

    static ConfigSettings Stored() { return CConfigFile().ReadOrCreate(); }
};

TEST_F(Settings, OkKeepsTheStoredMeridianEvenWithAnUnknownEllipsoid)
{
    RestartWith([](ConfigSettings& settings) {
        settings.strName = "Moon";
        settings.dMeridian = 114.5;
    });
    Change([](QDialog& dialog) {
        EXPECT_EQ(TextIn(dialog, "meridian"), "114.5");
        Screenshot(dialog, "set_up");
    });
    EXPECT_EQ(Stored().dMeridian, 114.5);
    EXPECT_EQ(Stored().strName, "Beijing54");
    EXPECT_EQ(Stored().da, 6378245);
}

TEST_F(Settings, EitherCommandProjectsEverythingAnew)
{
    Open(Farm());
    Import(Write("walk.trk", TrackFileBytes({"巡查", {At(0, 0), At(1, 0)}})));
    Change([](QDialog& dialog) { Choose(dialog, "targetEllipsoid", apl49); });
    EXPECT_LT(Distance(ExportedPoint(), PlaneOf(At(0, 0), "+ellps=APL4.9 +lon_0=114")), 0.001);
    EXPECT_EQ(Search("巡查").first(), "航迹名称:巡查");

    Change([](QDialog& dialog) { Type(dialog, "meridian", "115.5"); }, "settingsReload");
    const geodesy::NorthEast moved = PlaneOf(At(0, 0), "+ellps=APL4.9 +lon_0=115.5");
    EXPECT_LT(Distance(ExportedPoint(), moved), 0.001);
    EXPECT_TRUE(Shows(factory.colorPt1, PixelAt(moved)));
    EXPECT_EQ(Search("巡查").first(), "未找到与之相关数据");
}

TEST_F(Settings, BadNumbersAndEnterKeepItOpenAndCancelChangesNothing)
{
    RunDialog("settings", [&](QDialog& dialog) {
        Type(dialog, "systemName", "工地");
        Choose(dialog, "sourceEllipsoid", 1);
        EXPECT_EQ(TextIn(dialog, "systemName"), "工地");
        EXPECT_FALSE(Child(dialog, "targetAxis").isEnabled());
        Choose(dialog, "targetEllipsoid", apl49);
        Choose(dialog, "targetEllipsoid", userDefined);
        EXPECT_EQ(TextIn(dialog, "targetFlattening"), "298.25");

        QTest::keyClick(&Child(dialog, "meridian"), Qt::Key_Return);
        for (const auto& [field, wrong] : {std::pair{"meridian", "114度"},
                                           {"targetAxis", "0"},
                                           {"targetAxis", "a"},
                                           {"targetFlattening", "1"}}) {
            const QString right = TextIn(dialog, field);
            Type(dialog, field, wrong);
            Click(dialog, "ok");
            EXPECT_EQ(prompts.TakeTexts().size(), 1) << wrong;
            Type(dialog, field, right);
        }
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&Child(dialog, "meridian"), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Stored(), factory);
}

TEST_F(Settings, ColoursAndUnitsAreStoredAndShown)
{
    const auto showPage = [](QDialog& dialog, int index) {
        auto& tabs = Child<QTabWidget>(dialog, "tabs");
        tabs.setCurrentIndex(index);
        QTest::qWait(1);
        EXPECT_TRUE(WaitUntil([&] { return tabs.currentWidget()->x() == 0; }));
        Screenshot(dialog, "set_up_" + QString::number(index));
    };
    Open(Farm());
    Change([&](QDialog& dialog) {
        showPage(dialog, 1);
        prompts.WillChooseColour(0x123456);
        Click(dialog, "lineFigure");
        prompts.WillChooseColour(std::nullopt);
        Click(dialog, "lineText");
        Click(dialog, "showTrackPoints");
        Click(dialog, "showTracks");
        EXPECT_FALSE(Child(dialog, "showTrackPoints").isEnabled());
        showPage(dialog, 2);
        Choose(dialog, "areaUnit", 1);
    });
    ConfigSettings expected;
    expected.colorLine1 = QColor(0x123456);
    expected.bShowTrackPt = true;
    expected.bShowTrack = false;
    expected.nArea = AreaUnit::Hectares;
    EXPECT_EQ(Stored(), expected);
    EXPECT_TRUE(Shows(expected.colorLine1, PixelAt(At(0.2, 0.2))));

    Change([](QDialog& dialog) { Click(dialog, "resetColors"); });
    expected.colorLine1 = factory.colorLine1;
    EXPECT_EQ(Stored(), expected);
}

TEST_F(Settings, SettingsThatCannotBeWrittenAreNotUsed)
{
    Open(Farm());
    {
        const FullDisk fullDisk;
        Change([](QDialog& dialog) { Type(dialog, "meridian", "117"); });
    }
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"创建配置文件(Config.ini)失败!"});
    EXPECT_LT(Distance(ExportedPoint(), PlaneOf(At(0, 0))), 0.001);
}

} // namespace
} // namespace terrabook
