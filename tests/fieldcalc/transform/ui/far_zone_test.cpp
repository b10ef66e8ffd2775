#include "fieldcalc/transform/one_point_calc.h"
#include "fieldcalc/transform/site_calibration.h"
#include "platform/numbers.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"

namespace fieldcalc {
namespace {

using support::Click;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char fresh[] = "点位距中央子午线114.4°,超出投影带范围,请检查中央子午线!";

using FarZoneTest = MainDialogFixture;

TEST_F(FarZoneTest, TheSinglePointPageRefusesAPointBeyondTheZoneAndKeepsThoseWithin)
{
    for (const bool withJob : {false, true}) {
        SCOPED_TRACE(withJob ? "a new job" : "no job");
        if (withJob) {
            NewJob();
        }
        // What the series gave before they had a reach; central meridian 0, as a new job has it.
        EXPECT_THAT(TransformPoint({"30.3036", "0.24", "45"}),
                    ElementsAre("3376778.389", "538396.440", "45.000"));
        EXPECT_THAT(TransformPoint({"30.3036", "3.24", "45"}),
                    ElementsAre("3381631.605", "826461.938", "45.000"));
        EXPECT_THAT(prompts.TakeTexts(), IsEmpty());

        EXPECT_THAT(TransformPoint({"30.3036", "114.2418", "45"}), ElementsAre("", "", ""));
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(fresh));
    }
    support::Screenshot(Window(), "single_point_beyond_zone_page");

    // From the plane an easting is refused as far as the zone reaches, and the distance told.
    Click(Window(), "sourceType2");
    Click(Window(), "targetType1");
    EXPECT_THAT(TransformPoint({"3381823.049", "1300000", "45"}), ElementsAre("", "", ""));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("点位距中央子午线8.3°,超出投影带范围,请检查中央子午线!"));
}

TEST_F(FarZoneTest, TheFileTransformSkipsAndNamesPointsBeyondTheZone)
{
    NewJob();
    Click(Window(), "sourceType1");
    Click(Window(), "targetType2");
    GetWorkspace().SetSourceFormat(0);
    GetWorkspace().SetTargetFormat(1);
    EXPECT_THAT(TransformLines("点名,B,L\nA,30.3036,0.24,45\nB,30.3036,114.2418,45\nC,30.3036,3.24,45\n"),
                ElementsAre("文件转换完成,已跳过2行(非点位1行,超出投影带范围1行),行号: 1, 3"));
    // Before dd.mmss were read without a guard A's x was 3376778.3886: the guard added 0.03 mm.
    const QByteArray written =
        "A,3376778.3885,538396.4399,45.0000,\r\nC,3381631.6050,826461.9383,45.0000,\r\n";
    EXPECT_EQ(support::BytesOf(Path("result.txt")), written);

    EXPECT_THAT(TransformLines("B,30.3036,114.2418,45\n"),
                ElementsAre("文件转换失败!\n已跳过1行(超出投影带范围1行),行号: 1"));
    EXPECT_EQ(support::BytesOf(Path("result.txt")), written);
}

TEST_F(FarZoneTest, CalculationsRefuseAPointBeyondTheZoneAndSayHowFar)
{
    const JobParameter freshJob{};
    std::optional<double> beyondZone;
    EXPECT_FALSE(CalculateShifts(freshJob, {30.3036, 114.2418, 45}, {3376000, 538000, 40}, &beyondZone));
    EXPECT_NEAR(beyondZone.value(), 114.405, 1e-3);
    beyondZone.reset();
    EXPECT_TRUE(CalculateShifts(freshJob, {30.3036, 3.24, 45}, {3376000, 538000, 40}, &beyondZone));
    EXPECT_FALSE(beyondZone);

    const std::vector<ControlPoint> points =
        ReadControlPoints(WriteText("site.cot", "A,1000,2000,50,30.2,114.1,60,,,Y,Y,\r\n"
                                                "B,1000,2100,50,30.2,114.2,60,,,Y,Y,\r\n"))
            .value();
    EXPECT_NEAR(CalibrateSite(points, {.centralMeridian = 0}).beyondZone.value(), 114.167, 1e-3);
    EXPECT_FALSE(CalibrateSite(points, {.centralMeridian = 114}).beyondZone);
}

} // namespace
} // namespace fieldcalc
