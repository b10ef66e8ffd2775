#include "fieldcalc/app/projection_self_test.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/output_file.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/support/proj_judge.h"

namespace fieldcalc {
namespace {

using support::AtDegrees;
using testing::ElementsAre;
using testing::IsEmpty;

class SmallCommandsTest : public MainDialogFixture {};

TEST_F(SmallCommandsTest, TheJobCheckSpeaksOnlyWithoutAJob)
{
    Run(Command::JobCheck);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请新建或打开工程文件!"));
    NewJob();
    prompts.TakeTexts();
    Run(Command::JobCheck);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(SmallCommandsTest, EveryProjectionBringsItsTestPointBack)
{
    const geodesy::LatLon north = AtDegrees(35, 75);
    const geodesy::LatLon south = AtDegrees(-35, 75);
    const std::vector points{north, north, north, south, AtDegrees(35, 2),   south,
                             south, north, south, south, AtDegrees(35, -75), south};
    const std::vector<RoundTrip> trips = RunProjectionSelfTest();
    ASSERT_EQ(trips.size(), points.size());
    for (std::size_t i = 0; i < trips.size(); ++i) {
        EXPECT_LT(support::Distance(trips[i].returned, points[i]), 0.002) << i;
    }

    const auto expected = support::ProjJudge("+proj=stere +R=6371007.1809 +lon_0=1").Forward(south);
    const geodesy::NorthEast last = trips.back().projected;
    EXPECT_LT(support::Distance(last, expected), 0.001);
    Run(Command::ProjectionSelfTest);
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(platform::Format("{:.4f},{:.4f},-35.0000,75.0000", last.east, last.north)));
}

TEST_F(SmallCommandsTest, TheTestFileIsReplacedOrKept)
{
    Run(Command::WriteTestFile);
    Run(Command::WriteTestFile);
    {
        const support::FullDisk full;
        Run(Command::WriteTestFile);
    }
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("写文件成功!", "写文件成功!", "写文件失败!"));
    EXPECT_EQ(support::BytesOf(platform::CurrentFolders().program + "dd.txt"),
              QByteArray("558040.34 435020.45\r\n").repeated(20));
}

TEST_F(SmallCommandsTest, HelpOpensTheFileBesideTheProgramOrSaysWhyNot)
{
    const QString path = platform::CurrentFolders().program + "fieldcalc.chm";
    Run(Command::Help);
    ASSERT_TRUE(platform::WriteFile(path, "help"));
    Run(Command::Help);
    EXPECT_THAT(desktop.openedFiles, ElementsAre(path));
    desktop.succeeds = false;
    Run(Command::Help);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("找不到帮助文件!\n" + path, "无法打开帮助文件!\n" + path));
}

TEST_F(SmallCommandsTest, PowerSavingHibernates)
{
    Run(Command::PowerSave);
    EXPECT_EQ(desktop.hibernations, 1);
}

} // namespace
} // namespace fieldcalc
