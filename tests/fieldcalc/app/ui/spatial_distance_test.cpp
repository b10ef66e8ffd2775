#include "fieldcalc/app/ui/spatial_distance_dlg.h"

#include "geodesy/angles.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/support/proj_judge.h"
#include "tests/support/widgets.h"

namespace fieldcalc {
namespace {

using geodesy::Radians;
using support::Click;
using support::TextIn;
using support::Type;
using testing::ElementsAre;

const QString headings =
    "点名1\t经度1\t        纬度1    \t高程1\t点名2\t经度2\t    \t纬度2\t        高程2\t空间距离\r\n";

class SpatialDistanceTest : public MainDialogFixture {
protected:
    void Browse(QDialog& dialog, const QString& side, const QString& path)
    {
        prompts.WillChoose(path);
        Click(dialog, side + "PathBrowse");
    }

    const QString sources = WriteText("a.rtk", "Rem Version 1.0\r\n甲1,30.3,114.15,10\r\n\r\n"
                                               "Remote,1,1,1\r\n甲2,31,115,20\r\n甲3,32,116,30");
    const QString targets = WriteText("b.rtk", "乙1,30.3,114.15,110\r\n乙2,31,115,20\r\n");
    const QString result = Path("d.txt");
};

TEST_F(SpatialDistanceTest, AgreesWithProj)
{
    const support::ProjJudge cart("+proj=cart +ellps=krass");
    for (const double latitude : {0, 30, 79}) {
        const auto from = cart.ToCartesian({Radians(latitude), Radians(114.25), 45});
        const auto to = cart.ToCartesian({Radians(latitude + 0.51), Radians(115.5), 1200});
        EXPECT_NEAR(
            ComputeSpatialDistance({6378245, 298.3}, {latitude, 114.15, 45}, {latitude + 0.3036, 115.3, 1200})
                .value(),
            support::Distance(from, to), 1e-4);
    }
}

TEST_F(SpatialDistanceTest, SinglePairsUseTheJobsEllipsoidAndShareOneHeading)
{
    Run(Command::SpatialDistance);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请新建或打开工程文件!"));
    NewJob();
    prompts.TakeTexts();
    Job().szdDa = 6378137;
    Job().szdDf = 298.257223563;

    RunDialog(Command::SpatialDistance, [this](QDialog& dialog) {
        Browse(dialog, "result", result);
        Type(dialog, "targetLongitude", "0.0036");
        Click(dialog, "ok");
        EXPECT_EQ(TextIn(dialog, "distance"), "1113.195");

        Browse(dialog, "source", sources);
        Browse(dialog, "target", targets);
        support::Choose(dialog, "sourceSet", 1);
        support::Choose(dialog, "targetSet", 1);
        Type(dialog, "targetHeight", "25");
        Click(dialog, "ok");
        support::Screenshot(dialog, "spatial_distance");
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("计算完毕!", "计算完毕!"));
    EXPECT_EQ(support::TextOf(result),
              headings +
                  "\t0.0000000000\t0.0000000000\t0.000\t\t0.0036000000\t0.0000000000\t0.000\t1113.195\r\n"
                  "甲2\t115.0000000000\t31.0000000000\t20.000\t"
                  "乙2\t115.0000000000\t31.0000000000\t25.000\t5.000\r\n");
}

TEST_F(SpatialDistanceTest, ABatchPairsTheSetsAndAppends)
{
    CSpatialDistanceDlg dialog(Job());
    Browse(dialog, "source", sources);
    Browse(dialog, "target", targets);
    Browse(dialog, "result", WriteText("d.txt", "earlier"));
    Type(dialog, "sourceHeight", "999");
    Click(dialog, "batch");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("源数数据与目标数据个数不统一，请检查!", "计算完毕!"));
    EXPECT_EQ(support::TextOf(result), "earlier\r\n"
                                       "甲1\t114.1500000000\t30.3000000000\t10.000\t"
                                       "乙1\t114.1500000000\t30.3000000000\t110.000\t100.000\r\n"
                                       "甲2\t115.0000000000\t31.0000000000\t20.000\t"
                                       "乙2\t115.0000000000\t31.0000000000\t20.000\t0.000\r\n");
}

TEST_F(SpatialDistanceTest, FailuresAreReportedAndChangeNoFile)
{
    const QByteArray points = support::BytesOf(targets);
    CSpatialDistanceDlg dialog(Job());
    const auto expectMessage = [this](const QString& text) {
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(text));
    };

    Browse(dialog, "source", Path("missing.rtk"));
    expectMessage("无法读取文件!\n" + Path("missing.rtk"));
    Browse(dialog, "source", targets);
    Browse(dialog, "target", targets);
    prompts.WillCancelChooser();
    Click(dialog, "sourcePathBrowse");
    expectMessage("文件名不可为空!");
    Click(dialog, "batch");
    expectMessage("文件名不可为空!");

    Browse(dialog, "result", targets);
    Click(dialog, "batch");
    expectMessage("目标文件不能与源文件相同!\n" + targets);

    Browse(dialog, "result", Write("d.txt", "earlier\r\n"));
    {
        const support::FullDisk full(40);
        Click(dialog, "batch");
    }
    expectMessage("无法写入文件!\n" + result);

    Browse(dialog, "source", Write("swapped.rtk", "A,30,114,0\nB,114,30,0\n"));
    Click(dialog, "batch");
    expectMessage("坐标无法转换,请检查坐标和椭球!\nB 乙2");

    EXPECT_EQ(support::BytesOf(targets), points);
    EXPECT_EQ(support::BytesOf(result), "earlier\r\n");
}

} // namespace
} // namespace fieldcalc
