#include "geodesy/transforms.h"

#include "geodesy/angles.h"
#include "geodesy/cartesian.h"
#include "tests/support/proj_judge.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace geodesy {
namespace {

using support::Distance;

TEST(Cartesian, AgreesWithProjFromPoleToPole)
{
    const Ellipsoid ellipsoid = Ellipsoid::Wgs84();
    const support::ProjJudge judge("+proj=cart +ellps=WGS84");
    for (const double latitude : {-90.0, -61.5, -1e-9, 0.0, 1e-5, 30.25, 45.0, 89.9999, 90.0}) {
        for (const double height : {-500.0, 0.0, 9000.0}) {
            SCOPED_TRACE(fmt::format("{} {}", latitude, height));
            const GeodeticPoint point{Radians(latitude), Radians(-114.3), height};
            const CartesianPoint expected = judge.ToCartesian(point);
            EXPECT_LT(Distance(ToCartesian(ellipsoid, point), expected), 1e-8);

            const GeodeticPoint back = ToGeodetic(ellipsoid, expected);
            EXPECT_LT(Distance(LatLon{back.latitude, back.longitude}, {point.latitude, point.longitude}),
                      1e-8);
            EXPECT_NEAR(back.height, height, 1e-8);
        }
    }
}

TEST(Cartesian, HasAnAnswerOnTheAxisAndAtTheCentre)
{
    const Ellipsoid ellipsoid = Ellipsoid::Wgs84();
    const GeodeticPoint pole = ToGeodetic(ellipsoid, {0, 0, -ellipsoid.SemiMinorAxis() - 10});
    EXPECT_DOUBLE_EQ(pole.latitude, -pi / 2);
    EXPECT_NEAR(pole.height, 10, 1e-8);
    EXPECT_EQ(ToGeodetic(ellipsoid, {}).height, -6378137);
}

TEST(SevenParameters, FollowTheCoordinateFrameConventionAndInvertExactly)
{
    constexpr double second = Radians(1.0 / 3600);
    const CartesianPoint point{-2267750, 5009150, 3221290};

    // PROJ also scales the rotations, which moves this point by less than a millimetre.
    const SevenParameters small{-120, 150, 80, 2 * second, -3 * second, 4 * second, 5e-6};
    const auto [x, y, z] =
        support::ProjJudge(
            "+proj=helmert +convention=coordinate_frame +x=-120 +y=150 +z=80 +rx=2 +ry=-3 +rz=4 +s=5")
            .Run({point.x, point.y, point.z});
    EXPECT_LT(Distance(small.Apply(point), {x, y, z}), 1e-3);

    const SevenParameters large{-120, 150, 80, 20 * second, -15 * second, 18 * second, 40e-6};
    const support::ProjJudge affine(fmt::format("+proj=affine +xoff=-120 +yoff=150 +zoff=80 +s11={0} "
                                                "+s22={0} +s33={0} +s12={1} +s21={2} +s31={3} +s13={4} "
                                                "+s23={5} +s32={6}",
                                                1 + large.scale, large.wz, -large.wz, large.wy, -large.wy,
                                                large.wx, -large.wx));
    const auto [movedX, movedY, movedZ] = affine.Run({point.x, point.y, point.z});
    EXPECT_LT(Distance(large.Apply(point), {movedX, movedY, movedZ}), 1e-8);
    EXPECT_LT(Distance(large.Inverse({movedX, movedY, movedZ}), point), 1e-8);
}

TEST(FourParameters, TurnNorthTowardsEast)
{
    const FourParameters set{100, 200, pi / 2, 2};
    EXPECT_LT(Distance(set.Apply({3, 1}), {98, 206}), 1e-12);
    EXPECT_LT(Distance(set.Inverse({98, 206}), {3, 1}), 1e-12);
}

TEST(PlaneCorrection, TurnsAboutItsOriginAndMovesThatByTheSquaredScaleError)
{
    const NorthEast origin{3320000, 500000};
    const PlaneCorrection quarterTurn{{10, 20}, origin, pi / 2, 1};
    EXPECT_LT(Distance(quarterTurn.Apply({3320001, 500000}), {3320010, 500021}), 1e-8);

    const PlaneCorrection scaled{{}, origin, 0.3, 1.0001};
    EXPECT_LT(Distance(scaled.Apply(origin), {3320000 - 0.0332, 500000 - 0.005}), 1e-8);
    EXPECT_LT(Distance(scaled.Inverse(scaled.Apply({3321000, 498000})), {3321000, 498000}), 1e-8);
}

} // namespace
} // namespace geodesy
