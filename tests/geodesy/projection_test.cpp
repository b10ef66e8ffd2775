#include "geodesy/projection.h"

#include "tests/support/proj_judge.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>

namespace geodesy {
namespace {

using enum ProjectionKind;
using support::AtDegrees;
using support::Distance;

/// Angles in degrees. The points are a grid about (`middle`, `meridian`).
struct Case {
    ProjectionKind kind;
    const char* method;
    double latitude;
    double meridian;
    double middle;
    double latitudeSpan;
    double longitudeSpan;
    double tolerance;
    double scale = 0.9996;
    double parallel1 = 0;
    double parallel2 = 0;
};

ProjectionDefinition DefinitionOf(const Case& c)
{
    return {.kind = c.kind,
            .ellipsoid = {6378245, 298.3},
            .origin = {Radians(c.latitude), Radians(c.meridian), 1e7, 38500000, c.scale},
            .parallels = {Radians(c.parallel1), Radians(c.parallel2)}};
}

TEST(Projection, AgreesWithProjInBothDirections)
{
    const Case cases[] = {
        {GaussKruger, "tmerc", 0, 117, 0, 84, 3.5, 1e-4},
        {GaussKruger, "tmerc", -30, -63, 0, 84, 6, 5e-4},
        {GaussKruger, "tmerc", 0, 180, 0, 84, 3.5, 1e-4},
        {Stereographic, "stere", 52, 5, 52, 30, 30, 2e-5},
        {Stereographic, "stere", -41, 173, -41, 30, 30, 2e-5},
        {Stereographic, "stere", 0, 20, 0, 30, 30, 2e-5},
        {Stereographic, "stere", 90, 20, 74, 15, 180, 2e-5},
        {Stereographic, "stere", -90, 20, -74, 15, 180, 2e-5},
        {DoubleStereographic, "sterea", 52, 5, 52, 30, 30, 2e-5},
        {DoubleStereographic, "sterea", -46, 297, -46, 30, 30, 2e-5},
        {DoubleStereographic, "sterea", 0, 179, 0, 30, 30, 2e-5},
        {DoubleStereographic, "stere", 90, 20, 74, 15, 180, 2e-5},
        {DoubleStereographic, "stere", -90, 20, -74, 15, 180, 2e-5},
        {Mercator, "merc +lat_ts=30", 30, 114, 0, 84, 179.9, 2e-5},
        {Mercator, "merc +lat_ts=-41", -41, 300, 0, 84, 179.9, 2e-5},
        {LambertOneParallel, "lcc +lat_1=45", 45, 170, 45, 30, 30, 2e-5},
        {LambertOneParallel, "lcc +lat_1=-20", -20, 10, -20, 30, 30, 2e-5},
        {LambertTwoParallels, "lcc +lat_1=25 +lat_2=47", 0, 105, 30, 30, 30, 2e-5, 1, 25, 47},
        {LambertTwoParallels, "lcc +lat_1=-18 +lat_2=-36", -25, 134, -25, 30, 30, 2e-5, 1, -18, -36},
        {LambertTwoParallels, "lcc +lat_1=49 +lat_2=51", 90, 4, 50, 30, 30, 2e-5, 1, 49, 51},
        {LambertTwoParallels, "lcc +lat_1=30 +lat_2=30", 20, 114, 30, 30, 30, 2e-5, 1, 30, 30},
    };
    for (const Case& c : cases) {
        const std::string text =
            fmt::format("+proj={} +a=6378245 +rf=298.3 +lat_0={} +lon_0={} +k_0={} +x_0=38500000 +y_0=1e7",
                        c.method, c.kind == Mercator ? 0 : c.latitude, c.meridian, c.scale);
        SCOPED_TRACE(text);
        const support::ProjJudge judge(text);
        const Projection projection(DefinitionOf(c));
        double worstForward = 0;
        double worstInverse = 0;
        for (int row = -6; row <= 6; ++row) {
            for (int col = -6; col <= 6; ++col) {
                const LatLon point = Normalised(
                    AtDegrees(c.middle + c.latitudeSpan * row / 6, c.meridian + c.longitudeSpan * col / 6));
                const NorthEast expected = judge.Forward(point);
                worstForward = std::max(worstForward, Distance(projection.Forward(point).value(), expected));
                worstInverse = std::max(worstInverse, Distance(projection.Inverse(expected).value(), point));
            }
        }
        EXPECT_LT(worstForward, c.kind == GaussKruger ? c.tolerance : 1e-7);
        EXPECT_LT(worstInverse, c.tolerance);
    }
}

TEST(Projection, ProjectionHeightEnlargesTheEllipsoidAtThePointsLatitude)
{
    const Ellipsoid ellipsoid = Ellipsoid::Wgs84();
    const Origin origin{.centralMeridian = Radians(117)};
    const double e2 = ellipsoid.EccentricitySquared();
    for (const auto& [height, roundTrip] : {std::pair(500.0, 1e-4), std::pair(4000.0, 8e-4)}) {
        const Projection projection({.origin = origin, .projectionHeight = height});
        for (const double latitude : {-70.0, -10.0, 30.0, 55.0}) {
            const LatLon point = AtDegrees(latitude, 119.5);
            const double axis =
                6378137 + height * (1 - e2 * std::pow(std::sin(point.latitude), 2)) / std::sqrt(1 - e2);
            const support::ProjJudge judge(
                fmt::format("+proj=tmerc +a={} +rf=298.257223563 +lon_0=117", axis));
            const NorthEast projected = projection.Forward(point).value();
            EXPECT_LT(Distance(projected, judge.Forward(point)), 1e-4);
            EXPECT_LT(Distance(projection.Inverse(projected).value(), point), roundTrip);
        }
    }

    const LatLon point = AtDegrees(30, 118);
    EXPECT_EQ(Distance(Projection({.origin = origin, .projectionHeight = -150}).Forward(point).value(),
                       Projection({.origin = origin}).Forward(point).value()),
              0);
}

TEST(Projection, LambertInverseKeepsPointsBesideTheEquatorAndTheSeams)
{
    for (const auto& [meridian, point] :
         {std::pair(3.0, LatLon{1e-7, 1e-7}), std::pair(175.0, LatLon{0.3, -pi + 2e-6})}) {
        const Projection projection({.kind = LambertOneParallel, .origin = {Radians(10), Radians(meridian)}});
        EXPECT_LT(Distance(projection.Inverse(projection.Forward(point).value()).value(), point), 1e-6);
    }
}

TEST(Projection, LambertHasOnlyThePoleAtItsApex)
{
    for (const double sign : {1.0, -1.0}) {
        const Projection projection({.kind = LambertOneParallel, .origin = {sign * Radians(45), 1}});
        const LatLon apex = projection.Inverse(projection.Forward({sign * pi / 2, 2}).value()).value();
        EXPECT_DOUBLE_EQ(apex.latitude, sign * pi / 2);
        EXPECT_EQ(apex.longitude, 1);
        EXPECT_FALSE(projection.Forward({-sign * pi / 2, 2}));
    }
}

TEST(Projection, RefusedDefinitionConvertsNothing)
{
    const ProjectionDefinition definitions[] = {
        {.ellipsoid = {0, 0}},
        {.kind = Mercator, .ellipsoid = {6397300, 191}},
        {.kind = LambertOneParallel},
        {.kind = LambertOneParallel, .origin = {.latitude = 0.5, .scale = 0.25}},
        {.kind = LambertTwoParallels, .parallels = {0.5, -0.5}},
        {.kind = LambertTwoParallels, .parallels = {Radians(-80), Radians(84)}},
        {.kind = LambertTwoParallels, .origin = {.latitude = -pi / 2}, .parallels = {0.5, 0.6}},
    };
    for (const ProjectionDefinition& definition : definitions) {
        SCOPED_TRACE(&definition - definitions);
        const Projection projection(definition);
        EXPECT_FALSE(projection.IsValid());
        EXPECT_FALSE(projection.Forward({0.5, 0.01}));
        EXPECT_FALSE(projection.Inverse({1000, 1000}));
    }
}

TEST(Projection, RefusesPointsThatAreNone)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const ProjectionKind kind :
         {GaussKruger, Stereographic, DoubleStereographic, Mercator, LambertOneParallel}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Projection projection({.kind = kind, .origin = {.latitude = 0.5}});
        EXPECT_FALSE(projection.Forward(AtDegrees(114, 30)));
        EXPECT_FALSE(projection.Forward({0.5, nan}));
        EXPECT_FALSE(projection.Inverse({nan, 0}));
    }
    EXPECT_FALSE(Projection({.kind = Stereographic, .origin = {.latitude = 0.5}}).Forward({-0.5, pi}));
}

} // namespace
} // namespace geodesy
