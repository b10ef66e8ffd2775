#include "geodesy/gauss_kruger.h"

#include "geodesy/projection.h"
#include "tests/support/proj_judge.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace geodesy {
namespace {

using support::AtDegrees;
using support::Distance;

constexpr double millimetre = 1e-3;
const double reachDegrees = Degrees(GaussKruger::reach);

struct Figure {
    const char* name;
    double axis;
    double inverseFlattening;
};

/// Krassovsky's, WGS 84's and the flattest of the table.
constexpr Figure figures[] = {
    {"krass", 6378245, 298.3}, {"WGS84", 6378137, 298.257223563}, {"Clarke 1866", 6378206.4, 294.9787}};

support::ProjJudge ExactFor(const Figure& figure, double meridian)
{
    // PROJ's tmerc without +approx: the exact series of Poder and Engsager, good to nanometres here.
    return support::ProjJudge(fmt::format("+proj=tmerc +a={} +rf={} +lon_0={} +x_0=500000", figure.axis,
                                          figure.inverseFlattening, meridian));
}

TEST(GaussReach, SeriesHoldAMillimetreUpToTheirReachAndNoFurther)
{
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.name);
        const GaussKruger series({figure.axis, figure.inverseFlattening},
                                 {.centralMeridian = Radians(117), .falseEasting = 500000});
        const support::ProjJudge exact = ExactFor(figure, 117);
        double worst = 0;
        for (double latitude = -88; latitude <= 88; latitude += 0.5) {
            for (const double side : {-1.0, 1.0}) {
                // An easting is told from its distance to a fraction of a metre, so the inverse stays
                // a little within.
                const LatLon point = AtDegrees(latitude, 117 + side * (reachDegrees - 1e-9));
                const LatLon inside = AtDegrees(latitude, 117 + side * (reachDegrees - 1e-3));
                worst = std::max(worst, Distance(series.Forward(point).value(), exact.Forward(point)));
                worst = std::max(worst, Distance(series.Inverse(exact.Forward(inside)).value(), inside));
            }
        }
        // The reach is where the series still hold a millimetre, not some distance well within it.
        EXPECT_LE(worst, millimetre);
        EXPECT_GT(worst, 0.95 * millimetre);
    }
}

TEST(GaussReach, PointsAndEastingsBeyondTheReachAreRefused)
{
    const Figure& figure = figures[0];
    const GaussKruger series({figure.axis, figure.inverseFlattening},
                             {.centralMeridian = Radians(117), .falseEasting = 500000});
    const Projection projection({.ellipsoid = {figure.axis, figure.inverseFlattening},
                                 .origin = {.centralMeridian = Radians(117), .falseEasting = 500000}});
    const support::ProjJudge exact = ExactFor(figure, 117);
    for (double latitude = -89.5; latitude <= 89.5; latitude += 0.5) {
        for (const double distance : {reachDegrees + 0.01, 7.0, 10.0, 20.0, 30.0}) {
            SCOPED_TRACE(fmt::format("{}° from the meridian at latitude {}", distance, latitude));
            const LatLon point = AtDegrees(latitude, 117 - distance);
            EXPECT_FALSE(series.Forward(point));
            EXPECT_NEAR(Degrees(projection.BeyondReach(point).value()), distance, 1e-9);
            // Near the poles the series would turn these eastings into longitudes that look near.
            const NorthEast far = exact.Forward(point);
            EXPECT_FALSE(series.Inverse(far));
            EXPECT_NEAR(Degrees(projection.BeyondReach(far).value()), distance, distance * 0.01);
        }
        const LatLon within = AtDegrees(latitude, 117 + reachDegrees - 0.01);
        EXPECT_TRUE(series.Inverse(exact.Forward(within)));
        EXPECT_FALSE(projection.BeyondReach(within));
        EXPECT_FALSE(projection.BeyondReach(series.Forward(within).value()));
    }
}

/// The inverse refuses by this distance: told short, it would take eastings beyond the reach; told much
/// too long, it would refuse points that the forward took.
TEST(GaussReach, APlanePointsDistanceFromTheMeridianIsNeverShort)
{
    const Figure& figure = figures[0];
    for (const double height : {0.0, 2000.0}) {
        const GaussKruger series({figure.axis, figure.inverseFlattening},
                                 {.centralMeridian = Radians(117), .falseEasting = 500000}, height);
        double shortest = 0;
        double longest = 0;
        for (int step = -1799; step <= 1799; ++step) {
            const double latitude = step * 0.05;
            for (const double distance : {0.5, 3.0, 6.0, 6.5, reachDegrees - 1e-9}) {
                const NorthEast plane = series.Forward(AtDegrees(latitude, 117 + distance)).value();
                const double told = Degrees(series.MeridianDistance(plane)) - distance;
                shortest = std::min(shortest, told);
                longest = std::max(longest, told);
            }
        }
        EXPECT_GE(shortest, -1e-12) << height;
        EXPECT_LE(longest, 0.00011) << height;
    }
}

/// What the series gave before they had a reach, printed with "%a"; central meridian 0, false easting
/// 500 km and a projection height.
TEST(GaussReach, PointsWithinThreeAndAHalfDegreesKeepEveryBit)
{
    struct Case {
        double latitude, longitude, north, east, height;
    };
    const Case cases[] = {{30.5, 0.4, 0x1.9c11adf7b6bp+21, 0x1.06e40bccfd989p+19, 0},
                          {30.5, -3.4, 0x1.9ca9502e61856p+21, 0x1.52e04ca34f3d4p+17, 0},
                          {-45, 3.4, -0x1.30a12d4331ba9p+22, 0x1.770d1d243efd9p+19, 500},
                          {0.1, 3.49, 0x1.5a3279f0cc4c7p+13, 0x1.b1f6235d8d406p+19, 0},
                          {70, -0.4, 0x1.da572e84d1474p+22, 0x1.d95c1cbcf9d04p+18, 2000},
                          {89.9, 3.4, 0x1.30e6972705e27p+23, 0x1.e8ed9b54b0b07p+18, 0}};
    for (const auto& [latitude, longitude, north, east, height] : cases) {
        const GaussKruger series({6378245, 298.3}, {.centralMeridian = 0, .falseEasting = 500000}, height);
        const NorthEast projected = series.Forward(AtDegrees(latitude, longitude)).value();
        EXPECT_EQ(projected.north, north) << latitude << ' ' << longitude;
        EXPECT_EQ(projected.east, east) << latitude << ' ' << longitude;
    }
}

} // namespace
} // namespace geodesy
