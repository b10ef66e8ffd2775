#include "fieldcalc/transform/point_transform.h"

#include "fieldcalc/engine/workspace.h"
#include "tests/fieldcalc/transform/site_job.h"
#include "tests/support/proj_judge.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using enum CoordinateType;
using geodesy::Radians;
using support::ProjJudge;

constexpr Coordinates typedBlh = {30.3036, 114.2418, 45};
constexpr ProjJudge::Triple lonLatHeight = {Radians(114.405), Radians(30.51), 45};

Coordinates Swapped(Coordinates point)
{
    return {point[1], point[0], point[2]};
}

auto IsNear(const Coordinates& expected, double metres = 0.0002)
{
    return testing::Pointwise(testing::DoubleNear(metres), expected);
}

void ExpectBlh(const Coordinates& blh, const ProjJudge::Triple& expected)
{
    EXPECT_NEAR(DmsToRadians(blh[0]), expected[1], 0.00005 * site::arcSecond);
    EXPECT_NEAR(DmsToRadians(blh[1]), expected[0], 0.00005 * site::arcSecond);
    EXPECT_NEAR(blh[2], expected[2], 0.0002);
}

Coordinates Xyz(const std::string& ellipsoid)
{
    return ProjJudge("+proj=cart +ellps=" + ellipsoid).Run(lonLatHeight);
}

Coordinates Grid()
{
    return Swapped(ProjJudge(site::gaussKruger).Run(lonLatHeight));
}

/// The site's plane steps by PROJ and by hand. The fit is over the plane unless its value is given.
Coordinates Adjusted(Coordinates point, std::optional<double> fit = std::nullopt)
{
    point = ProjJudge("+proj=helmert +x=120 +y=-45 +theta=-12 +s=1.00002").Run(point);
    point = ProjJudge("+proj=helmert +x=-3 +y=7 +theta=2 +s=0.99999").Run(point);
    point = {point[0] + 100, point[1] - 200, point[2] + 1.5};
    point[2] -= fit.value_or(12 + 2e-4 * (point[0] - 3370000) - 3e-4 * (point[1] - 530000));
    point = ProjJudge("+proj=helmert +x=20 +y=30 +theta=-10 +s=1.00001").Run(point);
    point[2] += 0.25 + 40e-6 * (point[0] - 3375000) - 60e-6 * (point[1] - 535000);
    return point;
}

class PointTransformTest : public support::Sandbox {
protected:
    PointTransformTest()
    {
        EXPECT_TRUE(workspace.NewJob(Path("Site")));
        site::EnterParameters(job);
    }

    std::optional<Coordinates> Try(CoordinateType from, CoordinateType to, const Coordinates& point)
    {
        workspace.SetSourceType(from);
        workspace.SetTargetType(to);
        EXPECT_EQ(RefusalOf(workspace), std::nullopt);
        return PointTransform(workspace).TransformRecord(point);
    }

    Coordinates Run(CoordinateType from, CoordinateType to, const Coordinates& point)
    {
        return Try(from, to, point).value();
    }

    Workspace workspace;
    JobParameter& job = workspace.Job();
};

TEST_F(PointTransformTest, OnOneEllipsoidEverySetButTheSevenRunsAndIsUndone)
{
    site::UseEverySet(job);
    const Coordinates plane = Adjusted(Grid());

    EXPECT_THAT(Run(Geodetic, Plane, typedBlh), IsNear(plane));
    EXPECT_THAT(Run(Cartesian, Plane, Xyz("krass")), IsNear(plane));
    EXPECT_THAT(Run(Plane, Plane, Grid()), IsNear(plane));
    EXPECT_THAT(Run(Cartesian, Cartesian, Grid()), IsNear(plane));
    EXPECT_THAT(Run(Geodetic, Cartesian, typedBlh), IsNear(Xyz("krass")));
    EXPECT_THAT(Run(Plane, Cartesian, plane), IsNear(Xyz("krass")));
    ExpectBlh(Run(Cartesian, Geodetic, Xyz("krass")), lonLatHeight);
    ExpectBlh(Run(Plane, Geodetic, plane), lonLatHeight);
}

TEST_F(PointTransformTest, AcrossEllipsoidsEveryPairOfTypesAgreesWithProj)
{
    site::UseEverySet(job);
    workspace.SetSourceEllipsoid(site::wgs84Row);
    const Coordinates sourceGrid =
        Swapped(ProjJudge("+proj=tmerc +ellps=WGS84 +lon_0=114 +x_0=500000").Run(lonLatHeight));
    const Coordinates xyz = ProjJudge(site::helmert).Run(Xyz("WGS84"));
    const ProjJudge::Triple blh = ProjJudge("+proj=cart +ellps=krass").RunBackwards(xyz);
    const Coordinates plane = Adjusted(Swapped(ProjJudge(site::wgs84ToGrid).Run(lonLatHeight)));

    for (const auto& [type, point] :
         {std::pair{Cartesian, Xyz("WGS84")}, {Geodetic, typedBlh}, {Plane, Adjusted(sourceGrid)}}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_THAT(Run(type, Cartesian, point), IsNear(xyz));
        ExpectBlh(Run(type, Geodetic, point), blh);
        EXPECT_THAT(Run(type, Plane, type == Plane ? sourceGrid : point), IsNear(plane));
    }
}

TEST_F(PointTransformTest, WithoutSevenParametersThePointKeepsItsXyzAndAPlanePointItsPlace)
{
    workspace.SetTargetEllipsoid(site::wgs84Row);

    ExpectBlh(Run(Geodetic, Geodetic, typedBlh),
              ProjJudge("+proj=cart +ellps=WGS84").RunBackwards(Xyz("krass")));
    EXPECT_EQ(Run(Cartesian, Cartesian, Xyz("krass")), Xyz("krass"));
    EXPECT_EQ(Run(Plane, Plane, Grid()), Grid());
}

TEST_F(PointTransformTest, AFitOverLatitudeAndLongitudeWorksOnTheSourcesOwnPositionAndHeight)
{
    site::UseEverySet(job);
    job.nNiheType = geodeticHeightFit;
    job.szA1 = 300;
    job.szA2 = -200;
    const double fit = 12 + 300 * Radians(0.51) - 200 * Radians(0.405);

    EXPECT_THAT(Run(Geodetic, Plane, typedBlh), IsNear(Adjusted(Grid(), fit)));
    ExpectBlh(Run(Plane, Geodetic, Adjusted(Grid(), fit)), lonLatHeight);
    EXPECT_THAT(Run(Plane, Plane, Grid()), IsNear(Adjusted(Grid(), 0)));

    workspace.SetSourceEllipsoid(site::wgs84Row);
    Coordinates projected = Swapped(ProjJudge(site::wgs84ToGrid).Run(lonLatHeight));
    projected[2] = typedBlh[2];
    EXPECT_THAT(Run(Geodetic, Plane, typedBlh), IsNear(Adjusted(projected, fit)));
    EXPECT_THAT(Run(Cartesian, Plane, Xyz("WGS84")), IsNear(Adjusted(projected, fit)));
}

TEST_F(PointTransformTest, AZoneChangeKeepsTheHeightAndTheParallelsAndYieldsToAPlaneStep)
{
    workspace.SetSourceType(Plane);
    job.settings.zoneChange = 1;
    job.nHeightCheck = 1;
    const auto on = [](const std::string& projection) {
        return Swapped(ProjJudge(projection + " +ellps=krass +x_0=500000").Run(lonLatHeight));
    };
    EXPECT_THAT(Run(Plane, Plane, Grid()), IsNear(on("+proj=tmerc +lon_0=117")));

    job.nTouYin = LambertTwoParallelProjection;
    job.szdParallel1 = 25;
    job.szdParallel2 = 35;
    const std::string cone = "+proj=lcc +lat_1=25 +lat_2=35 +lat_0=0 +lon_0=";
    EXPECT_THAT(Run(Plane, Plane, on(cone + "114")), IsNear(on(cone + "117")));

    job.nHeightCheck = 0;
    job.nUseCorr = 1;
    EXPECT_THAT(Run(Plane, Plane, {1000, 2000, 3}), IsNear({1100, 1800, 4.5}));
}

TEST_F(PointTransformTest, TheLastRowIsTheTypedEllipsoidAndUnenteredFourParametersDoNothing)
{
    const int lastRow = static_cast<int>(workspace.EllipsoidTable().size()) - 1;
    workspace.SetSourceEllipsoid(lastRow);
    workspace.SetTargetEllipsoid(lastRow);
    job.nDifang = 1;
    job.szdCk1 = 0;
    EXPECT_THAT(Run(Geodetic, Plane, typedBlh), IsNear(Grid()));

    job.szdDa = 0;
    EXPECT_EQ(Try(Geodetic, Cartesian, typedBlh), std::nullopt);
}

TEST_F(PointTransformTest, WhatIsNoPositionHasNoResult)
{
    EXPECT_EQ(Try(Geodetic, Cartesian, Swapped(typedBlh)), std::nullopt);
    EXPECT_EQ(Try(Plane, Geodetic, {1e300, 1e300, 0}), std::nullopt);

    job.nPlanCheck = 1;
    job.szPlanScale = 0;
    EXPECT_EQ(Try(Plane, Cartesian, Grid()), std::nullopt);
}

TEST_F(PointTransformTest, OneTypeOnOneEllipsoidNeedsAPlaneStepAndTwoEllipsoidsNeedAJob)
{
    const auto refusal = [this](CoordinateType type, int& flag) {
        workspace.SetSourceType(type);
        workspace.SetTargetType(type);
        flag = 1;
        const std::optional<TransformRefusal> result = RefusalOf(workspace);
        flag = 0;
        return result;
    };
    for (int* flag : {&job.settings.zoneChange, &job.nDifang, &job.nPlanCheck}) {
        EXPECT_EQ(refusal(Plane, *flag), std::nullopt);
        EXPECT_EQ(refusal(Geodetic, *flag), TransformRefusal::SameType);
    }
    for (int* flag : {&job.nUseCorr, &job.nUseNihe, &job.nHeightCheck, &job.nSevenPar}) {
        EXPECT_EQ(refusal(Plane, *flag), TransformRefusal::SameType);
    }

    Workspace withoutJob;
    EXPECT_EQ(RefusalOf(withoutJob), std::nullopt);
    withoutJob.SetSourceEllipsoid(site::wgs84Row);
    EXPECT_EQ(RefusalOf(withoutJob), TransformRefusal::NoJob);
}

} // namespace
} // namespace fieldcalc
