#include "cartoview/coordinate_transform.h"
#include "geodesy/angles.h"
#include "tests/support/proj_judge.h"

#include <gmock/gmock.h>

namespace cartoview {
namespace {

using geodesy::Radians;
using support::Distance;
using support::ProjJudge;
using testing::DoubleNear;

constexpr double arcSecond = Radians(1.0 / 3600);
constexpr CoordinateBLH wuhan{Radians(30.5), Radians(114.4), 35};

auto IsNear(double first, double second, double third, double tolerance)
{
    return testing::FieldsAre(DoubleNear(first, tolerance), DoubleNear(second, tolerance),
                              DoubleNear(third, tolerance));
}

auto IsNear(const CoordinateBLH& point, double metres)
{
    constexpr double radius = 6.4e6;
    return testing::FieldsAre(DoubleNear(point.B, metres / radius), DoubleNear(point.L, metres / radius),
                              DoubleNear(point.H, metres));
}

CCoordinateTransform Zone38()
{
    CCoordinateTransform transform;
    transform.SetProjection(ProjectionType::GaussKruger, 0, 500'000, Radians(114), 1, 0, 0, 0, 0);
    return transform;
}

TEST(CoordinateTransform, EveryProjectionTypeAgreesWithProj)
{
    const std::vector<std::pair<int, std::string>> types{
        {-1, "tmerc +lat_0=28"}, {0, "tmerc +lat_0=28"},        {2, "tmerc +lat_0=28"},
        {8, "tmerc +lat_0=28"},  {3, "stere +lat_0=28"},        {4, "sterea +lat_0=28"},
        {5, "merc +lat_ts=28"},  {6, "lcc +lat_0=28 +lat_1=28"}};
    const auto expectAgreement = [](const CCoordinateTransform& transform, const std::string& definition) {
        SCOPED_TRACE(definition);
        const ProjJudge judge("+proj=" + definition + " +ellps=krass +lon_0=112 +y_0=1000 +x_0=10000000");
        const auto [north, east] = judge.Forward({wuhan.B, wuhan.L});
        CoordinateXYH plane;
        EXPECT_TRUE(transform.BLHToxyh(wuhan.B, wuhan.L, wuhan.H, plane.x, plane.y, plane.h));
        EXPECT_THAT(plane, IsNear(north, east, wuhan.H, 1e-4));
        CoordinateBLH back;
        EXPECT_TRUE(transform.xyhToBLH(north, east, wuhan.H, back.B, back.L, back.H));
        EXPECT_THAT(back, IsNear(wuhan, 1e-4));
    };

    CCoordinateTransform transform;
    const auto set = [&](int type, double firstParallel, double secondParallel) {
        transform.SetProjection(static_cast<ProjectionType>(type), 1000, 1e7, Radians(112), 0.9996,
                                Radians(firstParallel), Radians(secondParallel), Radians(28), 0);
    };
    for (const auto& [type, definition] : types) {
        set(type, 25, 47);
        expectAgreement(transform, definition + " +k_0=0.9996");
    }
    set(7, 25, 47);
    expectAgreement(transform, "lcc +lat_0=28 +lat_1=25 +lat_2=47");
    set(7, 35, 35);
    expectAgreement(transform, "lcc +lat_0=28 +lat_1=35 +lat_2=35");
}

TEST(CoordinateTransform, TheProjectionFollowsEllipsoidAndHeightAndLeavesCopiesAlone)
{
    const CCoordinateTransform first = Zone38();
    CCoordinateTransform copy = first;
    copy.SetDestinationEllipsoid(6378137, 298.257223563);
    CoordinateXYH plane;
    copy.BLHToxyh(wuhan, plane);
    const ProjJudge onWgs84("+proj=tmerc +ellps=WGS84 +lon_0=114 +x_0=500000");
    EXPECT_LT(Distance({plane.x, plane.y}, onWgs84.Forward({wuhan.B, wuhan.L})), 1e-4);

    first.BLHToxyh(wuhan, plane);
    const ProjJudge onKrassovsky("+proj=tmerc +ellps=krass +lon_0=114 +x_0=500000");
    EXPECT_LT(Distance({plane.x, plane.y}, onKrassovsky.Forward({wuhan.B, wuhan.L})), 1e-4);

    copy = first;
    copy.SetProjection(ProjectionType::GaussKruger, 0, 500'000, Radians(114), 1, 0, 0, 0, 1000);
    CoordinateXYH raised;
    copy.BLHToxyh(wuhan, raised);
    EXPECT_NEAR(raised.x / plane.x, 1 + 1000 / 6378245.0, 1e-6);
}

TEST(CoordinateTransform, SettersKeepWhatTheyAreNotGiven)
{
    CCoordinateTransform transform;
    EXPECT_THAT(transform.GetDestinationEllipsoid(), testing::FieldsAre("北京54", 6378245, 298.3));
    CoordinateXYH plane;
    EXPECT_FALSE(transform.BLHToxyh(wuhan, plane)) << "114° from the central meridian";
    EXPECT_TRUE(std::isnan(plane.x) && std::isnan(plane.y));

    transform.SetSouceEllipsoid(6378140, 298.257);
    transform.SetDestinationEllipsoid(6378140, 298.257);
    transform.SetProjection({.spare = 7});
    transform.SetProjection(ProjectionType::Mercator, 0, 0, 0, 3, 0, 0, 0, 0);
    EXPECT_EQ(transform.GetSouceEllipsoid().name, "WGS84");
    EXPECT_EQ(transform.GetDestinationEllipsoid().name, "");
    EXPECT_EQ(transform.GetProjection().spare, 7);
}

TEST(CoordinateTransform, ARefusedPointHasNoPosition)
{
    CCoordinateTransform transform;
    CoordinateXYH plane;
    transform.SetProjection({.type = ProjectionType::Mercator});
    EXPECT_TRUE(transform.BLHToxyh({Radians(89), 0}, plane));
    EXPECT_FALSE(transform.BLHToxyh({Radians(90), 0}, plane));
    EXPECT_TRUE(std::isnan(plane.x) && std::isnan(plane.y));

    CoordinateXYZ cartesian;
    transform.SetProjection({.type = ProjectionType::LambertOneParallel, .scale = 1});
    EXPECT_FALSE(transform.xyhToXYZ({1, 1}, cartesian));
    EXPECT_TRUE(std::isnan(cartesian.X));
}

TEST(CoordinateTransform, SevenParametersLeadFromTheSourceEllipsoidToTheDestination)
{
    CCoordinateTransform transform = Zone38();
    transform.SetSevenParameter(true, -15, 130, 80, 2 * arcSecond, -3 * arcSecond, 4 * arcSecond, 5e-6);
    const ProjJudge helmert(
        "+proj=helmert +convention=coordinate_frame +x=-15 +y=130 +z=80 +rx=2 +ry=-3 +rz=4 +s=5");
    const ProjJudge wgs84("+proj=cart +ellps=WGS84");
    const ProjJudge krassovsky("+proj=cart +ellps=krass");
    const ProjJudge zone("+proj=tmerc +ellps=krass +lon_0=114 +x_0=500000");
    constexpr double tolerance = 1e-3; // PROJ scales the rotations too

    const auto [X, Y, Z] = wgs84.ToCartesian({wuhan.B, wuhan.L, wuhan.H});
    const auto [toX, toY, toZ] = helmert.Run({X, Y, Z});
    const auto [B, L, H] = krassovsky.ToGeodetic({toX, toY, toZ});
    const auto [x, y] = zone.Forward({B, L});

    CoordinateXYZ cartesian{X, Y, Z};
    CoordinateBLH geodetic;
    CoordinateXYH plane;
    transform.XYZToXYZ(cartesian.X, cartesian.Y, cartesian.Z);
    EXPECT_THAT(cartesian, IsNear(toX, toY, toZ, tolerance));
    transform.BLHToXYZ(wuhan.B, wuhan.L, wuhan.H, cartesian.X, cartesian.Y, cartesian.Z);
    EXPECT_THAT(cartesian, IsNear(toX, toY, toZ, tolerance));
    transform.XYZToBLH(X, Y, Z, geodetic.B, geodetic.L, geodetic.H);
    EXPECT_THAT(geodetic, IsNear({B, L, H}, tolerance));
    transform.XYZToxyh(X, Y, Z, plane.x, plane.y, plane.h);
    EXPECT_THAT(plane, IsNear(x, y, H, tolerance));
    transform.xyhToXYZ(x, y, H, cartesian.X, cartesian.Y, cartesian.Z);
    EXPECT_THAT(cartesian, IsNear(X, Y, Z, tolerance));

    const auto [twiceX, twiceY, twiceZ] = helmert.Run({toX, toY, toZ});
    const auto [twiceB, twiceL, twiceH] = wgs84.ToGeodetic({twiceX, twiceY, twiceZ});
    transform.xyhToXYZ_2(x, y, H, cartesian.X, cartesian.Y, cartesian.Z);
    EXPECT_THAT(cartesian, IsNear(twiceX, twiceY, twiceZ, tolerance));
    transform.xyhToBLH_2(x, y, H, geodetic.B, geodetic.L, geodetic.H);
    EXPECT_THAT(geodetic, IsNear({twiceB, twiceL, twiceH}, tolerance));
}

TEST(CoordinateTransform, AdjustmentsApplyInOrderAndOnlyWhenInUse)
{
    CCoordinateTransform transform;
    const auto adjusted = [&](bool use) {
        transform.SetFourParameter(use, 10, 20, Radians(90), 2, 0, 0);
        transform.SetCorrectPar(use, 1, 2, 3);
        transform.SetHeightFittingPar(use ? 5 : 0, 1, 0.1, 0.01, 0.001, 0.0001, 0.00001, -399, 202);
        transform.SetVerticalBalancingPar(use, 1, -400, 200, 0.5, 0.1, 0.2);
        CoordinateXYH point;
        transform.xyhToxyh(100, 200, 50, point.x, point.y, point.h);
        return point;
    };
    EXPECT_THAT(adjusted(false), IsNear(100, 200, 50, 0));

    // At (-389, 222): the anomaly is 1 + 1 + 0.2 + 0.1 + 0.04 + 0.002, the tilt 0.5 + 1.1 + 4.4.
    EXPECT_THAT(adjusted(true), IsNear(-389, 222, 53 - 2.342 + 6, 1e-9));
}

TEST(CoordinateTransform, TheWayBackUndoesEverySetEvenWithLargeRotations)
{
    CCoordinateTransform transform = Zone38();
    transform.SetSevenParameter(true, -15, 130, 80, 10 * arcSecond, -10 * arcSecond, 10 * arcSecond, 20e-6);
    transform.SetFourParameter(true, 10, 20, 0.01, 1.0001, 3'375'000, 538'000);
    transform.SetCorrectPar(true, 100, 200, 3);
    transform.SetHeightFittingPar(1, 1, 1e-4, 2e-4, 1e-8, 2e-8, 3e-8, 3'375'000, 538'000);
    transform.SetVerticalBalancingPar(true, 1, 3'375'000, 538'000, 0.5, 1e-4, 2e-4);

    CoordinateXYH plane;
    CoordinateBLH back;
    transform.BLHToxyh(wuhan, plane);
    transform.xyhToBLH(plane, back);
    EXPECT_THAT(back, IsNear(wuhan, 1e-4));
}

} // namespace
} // namespace cartoview
