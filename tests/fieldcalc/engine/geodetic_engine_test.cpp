#include "fieldcalc/engine/geodetic_engine.h"

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/matrix.h"
#include "tests/support/proj_judge.h"
#include "tests/support/sandbox.h"

#include <fmt/format.h>

namespace fieldcalc {
namespace {

using geodesy::LatLon;
using geodesy::NorthEast;
using geodesy::PlanePoint;
using geodesy::Radians;
using support::AtDegrees;
using support::Distance;
using support::ProjJudge;

constexpr double arcSecond = Radians(1.0 / 3600);

class GeodeticEngine : public support::Sandbox {
protected:
    GeodeticEngine() { engine.SetEllipsoid(6378245, 298.3); }

    CGeodeticEngine engine;
};

TEST_F(GeodeticEngine, GaussSeriesFollowsEachChangeOfItsSettings)
{
    engine.SetProjection({0, 500000, 117});
    EXPECT_LT(Distance(engine.GaussForward(30, 118.5).value(), {3321119.8657, 644740.1825}), 1e-4);
    engine.SetProjection({0, 500000, 117, 1, 0, 500});
    EXPECT_LT(Distance(engine.GaussForward(30, 118.5).value(), {3321380.6518, 644751.5480}), 1e-4);

    engine.SetProjection({0, 500000, 117});
    EXPECT_LT(Distance(engine.GaussInverse({3321119.8657, 644740.1825}).value(), AtDegrees(30, 118.5)), 2e-4);
    engine.SetEllipsoid(6378137, 298.257223563);
    EXPECT_LT(
        Distance(engine.GaussForward(30, 118.5).value(),
                 ProjJudge("+proj=tmerc +ellps=WGS84 +lon_0=117 +x_0=500000").Forward(AtDegrees(30, 118.5))),
        1e-4);
}

TEST_F(GeodeticEngine, EachTypeIsItsProjectionAndTheStereographicOnesHaveXEast)
{
    const std::pair<int, const char*> types[] = {
        {0, "tmerc +lat_0=28 +k_0=0.9996"},
        {1, "tmerc +lat_0=28 +k_0=0.9996"},
        {2, "tmerc +lat_0=28 +k_0=0.9996"},
        {8, "tmerc +lat_0=28 +k_0=0.9996"},
        {3, "stere +lat_0=28 +k_0=0.9996"},
        {4, "sterea +lat_0=28 +k_0=0.9996"},
        {5, "merc +lat_ts=28"},
        {6, "lcc +lat_0=28 +lat_1=25 +lat_2=47"},
        {7, "lcc +lat_0=28 +lat_1=28 +k_0=0.9996"},
    };
    for (const auto& [type, method] : types) {
        SCOPED_TRACE(type);
        const LatLon point = AtDegrees(30, 115.5);
        const auto [north, east] =
            ProjJudge(fmt::format("+proj={} +ellps=krass +lon_0=114", method)).Forward(point);
        const NorthEast expected = type == 3 || type == 4 ? NorthEast{1000 + east, 38500000 + north}
                                                          : NorthEast{1000 + north, 38500000 + east};
        engine.SetProjection({1000, 38500000, 114, 0.9996, 28, 0, 25, 47});
        EXPECT_LT(Distance(engine.ProjectForward(type, 30, 115.5).value(), expected), 1e-4);
        EXPECT_LT(Distance(engine.ProjectInverse(type, expected).value(), point), 1e-4);
    }
}

TEST_F(GeodeticEngine, EqualParallelsCountNorthingsFromThatParallel)
{
    engine.SetProjection({1000, 2000, 114, 1, 20, 0, 30, 30});
    EXPECT_LT(Distance(engine.ProjectForward(LambertTwoParallelProjection, 30, 114).value(), {1000, 2000}),
              1e-8);
}

TEST_F(GeodeticEngine, RefusedConstantsAndPointsGiveNoCoordinates)
{
    engine.SetProjection({0, 500000, 114, 0.9996});
    EXPECT_FALSE(engine.ProjectForward(LambertOneParallelProjection, 30, 114));
    EXPECT_FALSE(engine.GaussInverse({3320000, 38500000}));
    EXPECT_TRUE(engine.ProjectForward(MercatorProjection, 84.5, 114));
    EXPECT_FALSE(engine.ProjectForward(MercatorProjection, 84.50001, 114));
    EXPECT_EQ(engine.GetProjection().scale, 1);

    engine.SetProjection({0, 500000, 114, 1, 84.6});
    EXPECT_FALSE(engine.ProjectInverse(MercatorProjection, {3000000, 500000}));
    EXPECT_EQ(engine.GetProjection().scale, 0);
}

TEST_F(GeodeticEngine, LimitsTypedInDmsAreWithinThemselves)
{
    engine.SetProjection({0, 500000, DmsToDegrees(-180), 1, 45});
    EXPECT_TRUE(engine.ProjectForward(MercatorProjection, DmsToDegrees(84.30), DmsToDegrees(360)));
    EXPECT_TRUE(engine.ProjectForward(LambertOneParallelProjection, DmsToDegrees(90), DmsToDegrees(-180)));

    for (const int pole : {90, -90}) {
        const auto [north, east] = ProjJudge(fmt::format("+proj=stere +ellps=krass +lat_0={}", pole))
                                       .Forward(AtDegrees(0.9 * pole, 30));
        engine.SetProjection({.originLatitude = DmsToDegrees(pole)});
        for (const int type : {ObliqueStereographicProjection, DoubleStereographicProjection}) {
            EXPECT_LT(Distance(engine.ProjectForward(type, 0.9 * pole, 30).value(), {east, north}), 1e-4);
        }
    }
}

TEST_F(GeodeticEngine, SolversWithoutPointsFailSilently)
{
    EXPECT_FALSE(engine.SolveFourParameters());
    EXPECT_FALSE(engine.SolveSevenParameters());
    EXPECT_FALSE(engine.SolveHeightFitXY());
    EXPECT_FALSE(engine.SolveHeightFitBL());
    EXPECT_THAT(prompts.messages, testing::IsEmpty());
}

TEST_F(GeodeticEngine, OnePlanePairGivesTheIdentityAndTwoFitExactly)
{
    engine.SetFourParameters({1, 2, 3, 4});
    engine.fourParamPoints = {{{0, 0}, {50, 60}}};
    ASSERT_TRUE(engine.SolveFourParameters());
    EXPECT_EQ(Distance(engine.ApplyFourParameters({7, 8}), {7, 8}), 0);

    engine.fourParamPoints.push_back({{100, 0}, {50, 160}});
    ASSERT_TRUE(engine.SolveFourParameters());
    EXPECT_LT(Distance(engine.ApplyFourParameters({0, 10}), {40, 60}), 1e-12);
}

TEST_F(GeodeticEngine, DegeneratePointsAreReportedAndChangeNothing)
{
    engine.SetHeightFit({.coefficients = {7}});
    engine.SetSevenParameters({.dx = 7});
    for (const double step : {0, 1, 2, 5}) {
        engine.heightFitPoints.push_back(
            {30.1, 114.1 + step / 100, 50 + step * step, 40, 1000 + step, 2000 + 3 * step});
        engine.sevenParamPoints.push_back({{6e6, step, step}, {6e6, step, step + 1}});
    }
    EXPECT_FALSE(engine.SolveHeightFitXY());
    EXPECT_FALSE(engine.SolveHeightFitBL());
    EXPECT_FALSE(engine.SolveSevenParameters());
    EXPECT_EQ(CMatrix(2, 2).Inverse().GetRows(), 0U);

    ASSERT_EQ(prompts.messages.size(), 4U);
    EXPECT_EQ(prompts.messages[0].caption, "矩阵运算提示");
    EXPECT_THAT(prompts.TakeTexts(), testing::Each(QString("发生错误，不能正确计算该矩阵的逆阵!\n")));
    EXPECT_EQ(engine.HeightFitValueXY({1, 2}), 7);
    EXPECT_EQ(engine.GetSevenParameters().dx, 7);
    EXPECT_EQ(engine.heightFitPoints[0].x, 1000);
}

TEST_F(GeodeticEngine, ThePointCountChoosesTheHeightSurface)
{
    // Arc seconds from 30° 10′, 114° 10′, which are 30 m each in the plane.
    const std::vector<NorthEast> places{{0, 0}, {30, 4}, {6, 32}, {28, 27}, {12, 14}, {2, 18}};
    const auto pointAt = [](NorthEast place) {
        const auto [n, e] = place;
        const double anomaly = 10 + 0.01 * n - 0.02 * e + 0.001 * n * e;
        return HeightFitPoint{30.10 + n / 1e4, 114.10 + e / 1e4, 40 + anomaly, 40,
                              3e6 + 30 * n,    5e5 + 30 * e};
    };
    for (std::size_t count = 1; count <= places.size(); ++count) {
        SCOPED_TRACE(count);
        std::vector<HeightFitPoint> points(count);
        std::ranges::transform(std::span(places).first(count), points.begin(), pointAt);
        const HeightFitPoint probe = pointAt({20, 10});

        engine.heightFitPoints = points;
        ASSERT_TRUE(engine.SolveHeightFitXY());
        EXPECT_EQ(engine.GetHeightFit().coefficients[1] != 0, count >= 3);
        EXPECT_EQ(engine.GetHeightFit().coefficients[5] != 0, count >= 6);
        EXPECT_EQ(engine.heightFitPoints[0].x,
                  count >= 3 ? 3e6 - engine.GetHeightFit().planeOrigin.north : 3e6);
        const double overPlane = engine.HeightFitValueXY({probe.x, probe.y});
        EXPECT_NEAR(overPlane, 10.2, count >= 6 ? 1e-9 : 0.3);

        engine.heightFitPoints = points;
        ASSERT_TRUE(engine.SolveHeightFitBL());
        EXPECT_NEAR(engine.HeightFitValueBL(probe.latitude, probe.longitude), overPlane, 1e-7);
    }
}

JobParameter JobWithEveryStep()
{
    JobParameter job;
    job.szdCenter = 114;
    job.nSevenPar = job.nDifang = job.nPlanCheck = job.nHeightCheck = job.nUseCorr = job.nUseNihe = 1;
    std::tie(job.szddx, job.szddy, job.szddz, job.szddK) = std::tuple(-120, 150, 80, 5e-6);
    std::tie(job.szdWx, job.szdWy, job.szdWz) = std::tuple(2 * arcSecond, -3 * arcSecond, 4 * arcSecond);
    std::tie(job.szdCx1, job.szdCy1, job.szdCa1, job.szdCk1) = std::tuple(100, -200, 1e-3, 1.0001);
    std::tie(job.szdCx2, job.szdCy2, job.szdCa2, job.szdCk2) = std::tuple(-30, 40, -2e-3, 0.9998);
    std::tie(job.szOffsetNorth, job.szOffsetEast, job.szRotateAngle, job.szPlanScale) =
        std::tuple(5, 6, 0.01, 1.0002);
    std::tie(job.szOriginNorth, job.szOriginEast) = std::tuple(3300000, 540000);
    std::tie(job.szHeightConst, job.szHNorthSlope, job.szHEastSlpe) = std::tuple(0.5, 10, -20);
    std::tie(job.szHOriginNorth, job.szHOriginEast) = std::tuple(3310000, 530000);
    std::tie(job.szdCorrX, job.szdCorrY, job.szdCorrH) = std::tuple(1000, 2000, 3);
    std::tie(job.szA0, job.szA1, job.szA2, job.szX0, job.szY0) = std::tuple(-14, 1e-5, 2e-5, 3315000, 535000);
    return job;
}

TEST_F(GeodeticEngine, ChainShiftsTheDatumAndProjectsLikeProj)
{
    JobParameter job = JobWithEveryStep();
    job.nPlanCheck = job.nHeightCheck = 0;
    job.nUseCorr = job.nUseNihe = 2; // only 1 counts
    job.szdCk1 = 0;                  // switches both sets off
    const ProjJudge judge(
        "+proj=pipeline +step +proj=cart +ellps=WGS84 +step +proj=helmert +x=-120 +y=150 +z=80 "
        "+rx=2 +ry=-3 +rz=4 +s=5 +convention=coordinate_frame +step +inv +proj=cart +ellps=krass "
        "+step +proj=tmerc +ellps=krass +lon_0=114 +x_0=500000");
    const auto [east, north, height] = judge.Run({Radians(114.5), Radians(30), 50});

    const PlanePoint result = engine.TransformForward(30, 114.5, 50, job).value();
    EXPECT_LT(Distance(NorthEast{result.north, result.east}, {north, east}), 1e-3);
    EXPECT_NEAR(result.height, height, 1e-3);
}

TEST_F(GeodeticEngine, ChainAdjustsInItsOrder)
{
    JobParameter job = JobWithEveryStep();
    job.nSevenPar = 0;
    NorthEast point =
        ProjJudge("+proj=tmerc +ellps=krass +lon_0=114 +x_0=500000").Forward(AtDegrees(30, 114.5));
    point = geodesy::FourParameters{100, -200, 1e-3, 1.0001}.Apply(point);
    point = geodesy::FourParameters{-30, 40, -2e-3, 0.9998}.Apply(point);
    point = geodesy::PlaneCorrection{{5, 6}, {3300000, 540000}, 0.01, 1.0002}.Apply(point);
    const double corrected = 50 + 0.5 + 10e-6 * (point.north - 3310000) - 20e-6 * (point.east - 530000) + 3;
    point = {point.north + 1000, point.east + 2000};

    const PlanePoint result = engine.TransformForward(30, 114.5, 50, job).value();
    EXPECT_LT(Distance(NorthEast{result.north, result.east}, point), 1e-4);
    EXPECT_NEAR(result.height, corrected + 14 - 1e-5 * (point.north - 3315000) - 2e-5 * (point.east - 535000),
                1e-8);

    std::tie(job.nNiheType, job.szA1, job.szA2, job.szB0, job.szL0) = std::tuple(1, 60, -40, 0.52, 2);
    EXPECT_NEAR(engine.TransformForward(30, 114.5, 50, job).value().height,
                corrected + 14 - 60 * (Radians(30) - 0.52) + 40 * (Radians(114.5) - 2), 1e-8);
}

TEST_F(GeodeticEngine, AGeodeticFitStartsFromTheMeasuredHeightWhateverTheDatumShift)
{
    JobParameter job = JobWithEveryStep();
    job.nHeightCheck = 0;
    std::tie(job.nNiheType, job.szA1, job.szA2) = std::tuple(1, 0, 0);
    EXPECT_NEAR(engine.TransformForward(30, 114.5, 50, job).value().height, 50 + 3 + 14, 1e-9);
}

TEST_F(GeodeticEngine, InverseChainUndoesEveryStepWithEitherSurface)
{
    JobParameter geodeticFit = JobWithEveryStep();
    std::tie(geodeticFit.nNiheType, geodeticFit.szA1, geodeticFit.szB0, geodeticFit.szL0) =
        std::tuple(1, 600, 0.52, 2);
    for (const JobParameter& job : {JobWithEveryStep(), geodeticFit}) {
        const auto back =
            engine.TransformInverse(engine.TransformForward(30, 114.5, 50, job).value(), job).value();
        EXPECT_LT(Distance(LatLon{back.latitude, back.longitude}, AtDegrees(30, 114.5)), 1e-4);
        EXPECT_NEAR(back.height, 50, 1e-6);
    }
}

TEST_F(GeodeticEngine, ChainsPassRefusalsOn)
{
    JobParameter job = JobWithEveryStep();
    EXPECT_FALSE(engine.TransformForward(114.5, 30, 50, job));
    job.szPlanScale = 0;
    EXPECT_FALSE(engine.TransformInverse({3320000, 500000, 50}, job));

    job = {};
    job.nTouYin = LambertOneParallelProjection;
    EXPECT_FALSE(engine.TransformForward(30, 114, 50, job));
    EXPECT_FALSE(engine.TransformInverse({3320000, 500000, 50}, job));
}

} // namespace
} // namespace fieldcalc
