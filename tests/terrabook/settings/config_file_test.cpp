#include "terrabook/settings/config_file.h"

#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

#include <QDir>

namespace terrabook {
namespace {

class ConfigFileTest : public support::Sandbox {
protected:
    ConfigSettings ReadFrom(const QString& text)
    {
        return CConfigFile(WriteText("Config.ini", text)).ReadOrCreate();
    }
};

TEST_F(ConfigFileTest, FirstStartWritesTheFactorySettings)
{
    EXPECT_EQ(CConfigFile().ReadOrCreate(), ConfigSettings{});

    const QString expected = R"(
[CoorSet]
strCoordSys=NewSys
strSouceName=WGS-84
dSouceA=6378137.0000000000
dSouceF=298.2572235630
strName=WGS-84
da=6378137.0000000000
df=298.2572235630
dMeridian=114.0000000000

[ViewSet]
bShowPoint=1
bShowLine=1
bShowSurface=1
bShowTrack=1
bShowTrackPt=0
bShowScale=1
bShowMap=0
colorPt0=000000000
colorPt1=000255052
colorLine0=052000000
colorLine1=255000128
colorSurface0=128000000
colorSurface1=000128255
colorTrack0=052000128
colorTrack1=000000255

[UintSet]
nLength=0
nLatOrLon=2
nHgt=0
nArea=0
)";
    EXPECT_EQ(support::TextOf(platform::CurrentFolders().program + "Config.ini"),
              QString(expected).replace("\n", "\r\n"));
    EXPECT_EQ(CConfigFile().ReadOrCreate(), ConfigSettings{});
}

TEST_F(ConfigFileTest, NoNameDisturbsTheOtherKeys)
{
    ConfigSettings settings{.da = 6378245, .df = 298.3, .dMeridian = 114.5, .bShowTrack = false};
    settings.colorLine1 = QColor(1, 20, 255);
    settings.nArea = AreaUnit::Mu;
    for (const QString& name : QStringList{"Sudan", "[北京54]=新", "da=1", " 乕 ", "", QString(200, u'长')}) {
        settings.strCoordSys = name;
        ASSERT_TRUE(CConfigFile().Write(settings));
        EXPECT_EQ(CConfigFile().ReadOrCreate(), settings) << name.toStdString();
    }

    settings.strCoordSys = "a\nda=1";
    ASSERT_TRUE(CConfigFile().Write(settings));
    EXPECT_EQ(CConfigFile().ReadOrCreate().da, 6378245);
}

TEST_F(ConfigFileTest, ReadsAFileEditedByHand)
{
    const ConfigSettings settings = ReadFrom("df=1\n[ViewSet]\nbShowTrackPt=0\nbShowTrack=1\ndMeridian=1\n"
                                             "[CoorSet]\nda =  6378140\nda=2\nDF=3\ndSouceA=none\n"
                                             "[ViewSet]\nbShowMap=1\ncolorPt0=300001");
    ConfigSettings expected{.dSouceA = 0, .da = 6378140, .bShowMap = true};
    expected.colorPt0 = QColor(300 - 256, 1, 1);
    expected.colorTrack0 = QColor(64, 0, 128);
    EXPECT_EQ(settings, expected);
}

TEST_F(ConfigFileTest, AnExistingFileIsNeverReplacedByDefaults)
{
    EXPECT_EQ(ReadFrom("").colorTrack0, QColor(64, 0, 128));
    EXPECT_EQ(support::BytesOf(Path("Config.ini")), "");

    ASSERT_TRUE(QDir().mkdir(Path("unreadable.ini")));
    EXPECT_EQ(CConfigFile(Path("unreadable.ini")).ReadOrCreate(), ConfigSettings{});
    EXPECT_THAT(prompts.messages, testing::IsEmpty());
}

TEST_F(ConfigFileTest, AFailedWriteIsToldAndKeepsTheEarlierSettings)
{
    const ConfigSettings earlier{.dMeridian = 117};
    ASSERT_TRUE(CConfigFile().Write(earlier));
    {
        const support::FullDisk fullDisk(100);
        EXPECT_FALSE(CConfigFile().Write({}));
    }
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"创建配置文件(Config.ini)失败!"});
    EXPECT_EQ(CConfigFile().ReadOrCreate(), earlier);
}

TEST_F(ConfigFileTest, ADamagedFileStillReads)
{
    ASSERT_TRUE(CConfigFile().Write({}));
    support::ForEachDamagedFile(GetConfigFilePath(), [] {
        ConfigSettings settings;
        EXPECT_TRUE(CConfigFile().Read(settings));
        EXPECT_TRUE(settings.colorPt1.isValid());
    });
}

} // namespace
} // namespace terrabook
