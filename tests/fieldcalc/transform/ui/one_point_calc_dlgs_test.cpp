#include "tests/fieldcalc/transform/ui/calculation_fixture.h"
#include "tests/support/proj_judge.h"

namespace fieldcalc {
namespace {

using support::Click;

class OnePointDialogs : public CalculationFixture {
protected:
    static void TypePoint(QDialog& dialog, const QStringList& knownNames, const Triple& known)
    {
        TypeNumbers(dialog, {"measuredB", "measuredL", "measuredH"}, {30.15, 114.3, 50});
        TypeNumbers(dialog, knownNames, {known.begin(), known.end()});
    }
};

TEST_F(OnePointDialogs, ShiftsMakeThePageHitTheKnownPointWithEitherHeightFit)
{
    const auto [north, east] = support::ProjJudge(jobProjection).Forward(support::AtDegrees(30.25, 114.5));
    const Triple known{north + 100, east - 250, 36.125};
    for (const int fitType : {0, 1}) {
        JobParameter& job = Job();
        std::tie(job.nSevenPar, job.szddx, job.szddy) = std::tuple(1, -15.8, 154.4);
        std::tie(job.nUseNihe, job.nNiheType, job.szA0, job.szA1) = std::tuple(1, fitType, -14, 1e-4);
        std::tie(job.nUseCorr, job.szdCorrX, job.szdCorrH, job.szX0) = std::tuple(1, 7, 8, north);
        const JobParameter before = job;

        RunDialog(Command::CorrectionCalc, [&](QDialog& dialog) {
            TypePoint(dialog, {"knownX", "knownY", "knownH"}, known);
            support::Screenshot(dialog, "correction_calc");
            Press(dialog, "calculate", [](QDialog& offer) { Click(offer, "cancel"); });
            EXPECT_EQ(job, before);
            Press(dialog, "calculate", [](QDialog& offer) {
                Click(offer, "use");
                Confirm(offer);
            });
        });
        OpenJob(GetWorkspace().JobPath());
        ExpectPageGives(wgs84Row, {30.15, 114.3, 50}, known);
    }
}

TEST_F(OnePointDialogs, FiveParametersAreWgs84MinusTheTarget)
{
    const auto cartesian = [](const char* definition, double latitude, double height) {
        const geodesy::LatLon position = support::AtDegrees(latitude, 114.5);
        return support::ProjJudge(definition).ToCartesian({position.latitude, position.longitude, height});
    };
    const geodesy::CartesianPoint global = cartesian("+proj=cart +ellps=WGS84", 30.25, 50);
    const geodesy::CartesianPoint local = cartesian("+proj=cart +ellps=krass", 30.25 + 2.0 / 3600, 65);

    Restart();
    RunDialog(Command::FiveParamCalc, [&](QDialog& dialog) {
        TypePoint(dialog, {"knownB", "knownL", "knownH"}, {30.1502, 114.3, 65});
        support::Choose(dialog, "targetEllipsoid", 37);
        support::Screenshot(dialog, "five_param_calc");
        Press(dialog, "calculate", [&](QDialog& result) {
            EXPECT_EQ(NumberIn(result, "da"), -108);
            EXPECT_NEAR(NumberIn(result, "df"), 1 / 298.257223563 - 1 / 298.3, 1e-17);
            EXPECT_NEAR(NumberIn(result, "dx"), global.x - local.x, 1e-6);
            EXPECT_NEAR(NumberIn(result, "dy"), global.y - local.y, 1e-6);
            EXPECT_NEAR(NumberIn(result, "dz"), global.z - local.z, 1e-6);
            support::Screenshot(result, "five_param_result");
        });
    });
}

TEST_F(OnePointDialogs, APointThatIsNoPositionGivesNoResult)
{
    for (const Command command : {Command::CorrectionCalc, Command::FiveParamCalc}) {
        RunDialog(command, [](QDialog& dialog) {
            for (const char* latitude : {"north", "114.3"}) {
                support::Type(dialog, "measuredB", latitude);
                Click(dialog, "calculate");
            }
        });
        EXPECT_THAT(prompts.TakeTexts(),
                    testing::ElementsAre("请输入一个数字!", "坐标无法转换,请检查坐标、椭球和投影参数!"));
    }
}

} // namespace
} // namespace fieldcalc
