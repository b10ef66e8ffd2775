#include "fieldcalc/app/post_process.h"

#include "fieldcalc/engine/parameter_sets.h"
#include "platform/lines.h"
#include "tests/fieldcalc/transform/control_site.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using support::TextOf;
using testing::ElementsAre;
using Outcome = PostProcessResult::Outcome;

/// Puts 30.2, 114.1 at 1000, 2000 and takes 10 m off every height.
constexpr char onePoint[] = "K,1000,2000,50,30.2,114.1,60,,,Y,Y,";

constexpr char fieldDay[] = "Rem 2009-10-15\r\n"
                            "点1,30.2,114.1,60,路边,1.5\r\n"
                            "\r\n"
                            "east,30.2,114.1,60,c,0,,,,,2,0,10,90,0.25\n"
                            "ahead,30.2,114.1,60,c,0,,,,,2,1,10,0,0,1500,2000\n"
                            "right,30.2,114.1,60,c,0,,,,,2,1,10,90,0,1000,2500\n"
                            "odd,30.2,114.1,60,c,0,,,,,2,7,10,90,0\n"
                            "m1,30.2,114.1,61,a,0,,,,,3,1,3\n"
                            "m2,30.2,114.1,62,b,0,,,,,3,2,3\n"
                            "m3,30.3,114.2,99,c,1,,,,,3,3,3\n"
                            "name,B,L,H\n"
                            "swapped,114.1,30.2,60\n"
                            "alone,30.2,114.1,64,last,0,,,,,3,1,1";

class PostProcessTest : public support::Sandbox {
protected:
    PostProcessTest() { job.szdCenter = 114; }

    PostProcessResult Process(const QString& library, const QString& rtk)
    {
        WriteText("site.cot", library);
        WriteText("day.rtk", rtk);
        return PostProcess(job, files);
    }

    JobParameter job;
    const PostProcessFiles files{Path("day.rtk"), Path("site.cot"), Path("result.dat")};
};

TEST_F(PostProcessTest, ACalibratedPointLandsOnTheSitesGrid)
{
    struct Case {
        const char* projection;
        int type;
        double originLatitude;
    };
    // None of these may reach the result.
    job.nSevenPar = 1;
    job.szddx = 100;
    job.szdCorrH = 7;
    job.szdCx2 = 50;
    job.szdCk2 = 1;
    job.nNiheType = geodeticHeightFit;

    job.szdParallel1 = 25;
    job.szdParallel2 = 35;
    for (const Case& each :
         {Case{"+proj=tmerc", GaussProjection, 0}, Case{"+proj=tmerc +lat_0=30", GaussProjection, 30},
          Case{"+proj=lcc +lat_0=28 +lat_1=25 +lat_2=35", LambertTwoParallelProjection, 28}}) {
        SCOPED_TRACE(each.projection);
        const ControlSite site(114, each.projection);
        job.nTouYin = each.type;
        job.szdProjectLat = each.originLatitude;
        const ControlSite::Place place{23, 13};
        ASSERT_EQ(Process(site.Library(), "N," + site.Measured(place)).outcome, Outcome::Written);

        const platform::Fields written(TextOf(files.result));
        EXPECT_NEAR(written.Number(1), site.Known(place).north, 2e-4);
        EXPECT_NEAR(written.Number(2), site.Known(place).east, 2e-4);
        EXPECT_NEAR(written.Number(3), site.Known(place).height, 6e-4);
    }
}

TEST_F(PostProcessTest, ResolvesOffsetsAndAveragesAndNamesTheLinesItSkips)
{
    const PostProcessResult result = Process(onePoint, fieldDay);
    EXPECT_EQ(result.outcome, Outcome::Written);
    EXPECT_THAT(result.skipped.first, ElementsAre(7, 11, 12));
    EXPECT_EQ(result.skipped.For(LineFault::NotAPoint), 3);
    EXPECT_EQ(TextOf(files.result), "点1,1000.0000,2000.0000,48.500,路边\r\n"
                                    "east,1000.0000,2010.0000,50.250,c\r\n"
                                    "ahead,1010.0000,2000.0000,50.000,c\r\n"
                                    "right,990.0000,2000.0000,50.000,c\r\n"
                                    "m3,1000.0000,2000.0000,50.500,c\r\n"
                                    "alone,1000.0000,2000.0000,54.000,last\r\n");
}

TEST_F(PostProcessTest, TheJobsOwnShiftsAndFitCountOnce)
{
    job.szdHigh = 500;
    job.nUseCorr = job.nUseNihe = 1;
    job.szdCorrX = 3;
    job.szdCorrH = 1;
    job.szA0 = 14.5;
    Process(onePoint, "N,30.2,114.1,60");
    EXPECT_EQ(TextOf(files.result), "N,1003.0000,2000.0000,36.500,\r\n");
}

TEST_F(PostProcessTest, AFailureLeavesEveryFileAsItWas)
{
    WriteText("result.dat", "earlier");
    EXPECT_EQ(Process(onePoint, "Rem only\nm1,30.2,114.1,61,a,0,,,,,3,1,3\n").outcome, Outcome::NoPoints);
    EXPECT_EQ(Process(QString(onePoint) + "\n" + onePoint, fieldDay).outcome, Outcome::Degenerate);
    EXPECT_EQ(Process("K,1,2,3,114.1,30.2,60,,,Y,N", fieldDay).outcome, Outcome::ControlPointRefused);

    WriteText("site.cot", onePoint);
    const PostProcessResult onMeridianZero = PostProcess(JobParameter{}, files);
    EXPECT_EQ(onMeridianZero.outcome, Outcome::BeyondZone);
    EXPECT_NEAR(onMeridianZero.zoneDistance, 114.1667, 1e-4);
    EXPECT_EQ(PostProcess(job, {Path("none"), files.library, files.result}).outcome, Outcome::RtkUnreadable);
    EXPECT_EQ(PostProcess(job, {files.rtk, Path("none"), files.result}).outcome, Outcome::LibraryUnreadable);
    EXPECT_EQ(PostProcess(job, {files.rtk, files.library, files.rtk}).outcome, Outcome::ResultIsInput);
    EXPECT_EQ(PostProcess(job, {files.rtk, files.library, files.library}).outcome, Outcome::ResultIsInput);
    const Outcome onFullDisk = [&] {
        const support::FullDisk full(20);
        return PostProcess(job, files).outcome;
    }();
    EXPECT_EQ(onFullDisk, Outcome::NotWritten);
    EXPECT_EQ(TextOf(files.result), "earlier");
    EXPECT_EQ(TextOf(files.rtk), fieldDay);
}

TEST_F(PostProcessTest, ADamagedFileGivesOnlyNumbers)
{
    Process(onePoint, fieldDay);
    support::ForEachDamagedFile(files.rtk, [&] {
        std::ignore = PostProcess(job, files);
        const QString written = TextOf(files.result);
        EXPECT_FALSE(written.contains("nan,") || written.contains("inf,"));
    });
}

} // namespace
} // namespace fieldcalc
