#include "fieldcalc/engine/projection_engine.h"

#include "fieldcalc/engine/ellipsoid_file.h"

#include "tests/support/proj_judge.h"
#include "tests/support/sandbox.h"

#include <QFileInfo>

#include <fmt/format.h>
#include <functional>

namespace fieldcalc {
namespace {

using Engine = CProjectionEngine;
using geodesy::LatLon;
using geodesy::NorthEast;
using geodesy::Origin;
using geodesy::Radians;
using support::AtDegrees;
using support::Distance;
using support::ProjJudge;

constexpr double a = 6378137;
constexpr double f = 1 / 298.257223563;
const double authalicRadius = AuthalicSphere(geodesy::Ellipsoid::Wgs84()).Radius();

/// Parallels and centre lines are placed about the origin's latitude.
struct Module {
    std::function<int(Engine&, double, double, const Origin&)> set;
    Engine::Projected (Engine::*forward)(LatLon) const;
    Engine::Unprojected (Engine::*inverse)(NorthEast) const;
};

geodesy::StandardParallels ParallelsAbout(const Origin& origin)
{
    return {origin.latitude - Radians(5), origin.latitude + Radians(8)};
}

const Module transverseMercator{&Engine::SetTransverseMercator, &Engine::TransverseMercatorForward,
                                &Engine::TransverseMercatorInverse};
const Module mercator{
    [](Engine& engine, auto... arguments) { return engine.SetMercator(arguments...).flags; },
    &Engine::MercatorForward, &Engine::MercatorInverse};
const Module lambert1{&Engine::SetLambert1, &Engine::Lambert1Forward, &Engine::Lambert1Inverse};
const Module lambert2{[](Engine& engine, double axis, double flattening, const Origin& origin) {
                          return engine.SetLambert2(axis, flattening, origin, ParallelsAbout(origin));
                      },
                      &Engine::Lambert2Forward, &Engine::Lambert2Inverse};
const Module obliqueMercator{[](Engine& engine, double axis, double flattening, const Origin& origin) {
                                 const auto [south, north] = ParallelsAbout(origin);
                                 return engine.SetObliqueMercator(
                                     axis, flattening, origin, {south, Radians(110)}, {north, Radians(119)});
                             },
                             &Engine::ObliqueMercatorForward, &Engine::ObliqueMercatorInverse};
const Module albers{[](Engine& engine, double axis, double flattening, const Origin& origin) {
                        return engine.SetAlbers(axis, flattening, origin, ParallelsAbout(origin));
                    },
                    &Engine::AlbersForward, &Engine::AlbersInverse};
const Module equalArea{&Engine::SetCylindricalEqualArea, &Engine::CylindricalEqualAreaForward,
                       &Engine::CylindricalEqualAreaInverse};
const Module transverseEqualArea{&Engine::SetTransverseCylindricalEqualArea,
                                 &Engine::TransverseCylindricalEqualAreaForward,
                                 &Engine::TransverseCylindricalEqualAreaInverse};
const Module equidistant{&Engine::SetEquidistantCylindrical, &Engine::EquidistantCylindricalForward,
                         &Engine::EquidistantCylindricalInverse};
const Module azimuthal{&Engine::SetAzimuthalEquidistant, &Engine::AzimuthalEquidistantForward,
                       &Engine::AzimuthalEquidistantInverse};
const Module orthographic{&Engine::SetOrthographic, &Engine::OrthographicForward,
                          &Engine::OrthographicInverse};
const Module stereographic{&Engine::SetStereographic, &Engine::StereographicForward,
                           &Engine::StereographicInverse};

class ProjectionEngine : public support::Sandbox {
protected:
    Engine engine;
};

struct Misses {
    double forward = 0;
    double inverse = 0;
};

/// The worst of a grid of points to 30° north and south of the origin. `judge` has no false origin.
Misses Compare(const Engine& engine, const Module& module, const Origin& origin, const ProjJudge& judge,
               double longitudeSpan)
{
    Misses worst;
    for (int row = -3; row <= 3; ++row) {
        for (int col = -3; col <= 3; ++col) {
            const LatLon point =
                geodesy::Normalised({origin.latitude + Radians(10 * row),
                                     origin.centralMeridian + Radians(longitudeSpan * col / 3)});
            const NorthEast expected = origin.ToGrid(judge.Forward(point));
            worst.forward =
                std::max(worst.forward, Distance((engine.*module.forward)(point).value.value(), expected));
            worst.inverse =
                std::max(worst.inverse, Distance((engine.*module.inverse)(expected).value.value(), point));
        }
    }
    return worst;
}

TEST_F(ProjectionEngine, EveryModuleAgreesWithProjInBothHemispheres)
{
    /// In `method`, {0} is the origin's latitude, {1} and {2} the parallels and {3} the authalic radius.
    struct Case {
        const Module& module;
        const char* method;
        double longitudeSpan;
        Misses allowed;
    };
    const Case cases[] = {
        {transverseMercator, "tmerc +lat_0={0} +k_0=0.9996", 3, {4e-6, 4e-6}},
        {transverseMercator, "tmerc +lat_0={0} +k_0=0.9996", 6, {5e-4, 5e-4}},
        {mercator, "merc +lat_ts={0}", 179.5, {1e-7, 1e-6}},
        {lambert1, "lcc +lat_0={0} +lat_1={0} +k_0=0.9996", 30, {1e-7, 1e-6}},
        {lambert2, "lcc +lat_0={0} +lat_1={1} +lat_2={2}", 30, {1e-7, 1e-6}},
        {obliqueMercator,
         "omerc +lat_0={0} +lat_1={1} +lon_1=110 +lat_2={2} +lon_2=119 +k_0=0.9996",
         40,
         {1e-8, 1e-6}},
        {albers, "aea +lat_0={0} +lat_1={1} +lat_2={2}", 40, {1e-8, 1e-6}},
        {equalArea, "cea +lat_ts={0}", 179.5, {1e-8, 1e-6}},
        {transverseEqualArea, "tmerc +lat_0={0} +k_0=0.9996", 0, {1e-4, 1e-4}},
        {equidistant, "eqc +lat_ts={0} +R={3}", 179.5, {1e-8, 1e-8}},
        {azimuthal, "aeqd +lat_0={0} +R={3}", 45, {1e-8, 1e-8}},
        {orthographic, "ortho +lat_0={0} +R={3}", 45, {1e-8, 1e-8}},
        {stereographic, "stere +lat_0={0} +R={3}", 45, {1e-8, 1e-8}},
    };
    for (const Case& c : cases) {
        for (const double latitude : {38.0, -42.0}) {
            const std::string method =
                fmt::format(fmt::runtime(c.method), latitude, latitude - 5, latitude + 8, authalicRadius);
            SCOPED_TRACE(method);
            const ProjJudge judge("+proj=" + method + " +ellps=WGS84 +lon_0=114");

            // A false origin must not move a window. Doubles that large lie 7.5e-9 m apart.
            for (const auto& [falseOrigin, rounding] :
                 {std::pair(NorthEast{}, 0.0), std::pair(NorthEast{1e7, 38500000}, 7.5e-9)}) {
                const Origin origin{Radians(latitude), Radians(114), falseOrigin.north, falseOrigin.east,
                                    0.9996};
                ASSERT_EQ(c.module.set(engine, a, f, origin), 0);
                const Misses worst = Compare(engine, c.module, origin, judge, c.longitudeSpan);
                EXPECT_LT(worst.forward, c.allowed.forward + rounding);
                EXPECT_LT(worst.inverse, c.allowed.inverse + rounding);
            }
        }
    }
    EXPECT_NEAR(authalicRadius, 6371007.1810824, 1e-6);
}

TEST_F(ProjectionEngine, NoPointSnapsToTheEquatorASeamOrTheOrigin)
{
    const std::pair<const Module&, LatLon> cases[] = {
        {obliqueMercator, {1e-7, 1e-7}},
        {stereographic, {1e-8, 1e-7}},
        {stereographic, {0.9, 2e-6 - geodesy::pi}},
        {azimuthal, {1e-7, 0}},
        {albers, AtDegrees(89.95, 0)},
    };
    for (const auto& [module, point] : cases) {
        const NorthEast projected = (engine.*module.forward)(point).value.value();
        EXPECT_LT(Distance((engine.*module.inverse)(projected).value.value(), point), 1e-3) << point.latitude;
    }
}

TEST_F(ProjectionEngine, AzimuthalModulesHavePolarAndEquatorialAspects)
{
    for (const auto& [module, method] : {std::pair(azimuthal, "aeqd"), std::pair(orthographic, "ortho"),
                                         std::pair(stereographic, "stere")}) {
        for (const double latitude : {90.0, 0.0, -90.0}) {
            const std::string text =
                fmt::format("+proj={} +R={} +lat_0={} +lon_0=-20", method, authalicRadius, latitude);
            SCOPED_TRACE(text);
            ASSERT_EQ(module.set(engine, a, f, {Radians(latitude), Radians(340)}), 0);
            const LatLon point = AtDegrees(latitude * 0.6 + 10, 15);
            const NorthEast expected = ProjJudge(text).Forward(point);
            EXPECT_LT(Distance((engine.*module.forward)(point).value.value(), expected), 1e-8);
            EXPECT_LT(Distance((engine.*module.inverse)(expected).value.value(), point), 1e-8);
            EXPECT_EQ((engine.*module.inverse)({}).value.value().latitude, Radians(latitude));
        }
    }
}

TEST_F(ProjectionEngine, TransverseEqualAreaKeepsAreasAndInverts)
{
    const geodesy::Ellipsoid ellipsoid = geodesy::Ellipsoid::Wgs84();
    ASSERT_EQ(engine.SetTransverseCylindricalEqualArea(a, f, {0.3, 0, 1e7, 5e5, 0.8}), 0);
    const auto project = [&](double latitude, double longitude) {
        return engine.TransverseCylindricalEqualAreaForward({latitude, longitude}).value.value();
    };
    for (const LatLon point : {AtDegrees(-60, 10), AtDegrees(5, -60), AtDegrees(45, 45), AtDegrees(80, 60)}) {
        constexpr double step = 1e-5;
        const auto [latitude, longitude] = point;
        const NorthEast south = project(latitude - step, longitude);
        const NorthEast north = project(latitude + step, longitude);
        const NorthEast west = project(latitude, longitude - step);
        const NorthEast east = project(latitude, longitude + step);
        const double onMap = (north.north - south.north) * (east.east - west.east) -
                             (north.east - south.east) * (east.north - west.north);
        const double onGround =
            4 * step * step * ellipsoid.MeridianRadius(latitude) * a * ellipsoid.ParallelRadius(latitude);
        EXPECT_NEAR(onMap / onGround, 1, 2e-9);
        EXPECT_LT(
            Distance(engine.TransverseCylindricalEqualAreaInverse(project(latitude, longitude)).value.value(),
                     point),
            1e-3);
    }
}

TEST_F(ProjectionEngine, EachFaultOfASetUpHasItsFlagAndKeepsTheEarlierParameters)
{
    const std::pair<const Module&, geodesy::SetUpFlags> cases[] = {
        {transverseMercator, {0x40, 0x80, 0x10, 0x20, 0x100}},
        {mercator, {0x40, 0x80, 0x10, 0x20, 0}},
        {lambert1, {0x80, 0x100, 0x10, 0x20, 0x40}},
        {lambert2, {0x100, 0x200, 0x30, 0x80, 0}},
        {obliqueMercator, {0x800, 0x1000, 0x1c, 0, 0x2000}},
        {albers, {0x40, 0x80, 0x310, 0x20, 0}},
        {equalArea, {0x40, 0x80, 0x10, 0x20, 0}},
        {transverseEqualArea, {0x40, 0x80, 0x10, 0x20, 0x100}},
        {equidistant, {0x40, 0x80, 0x10, 0x20, 0}},
        {azimuthal, {0x40, 0x80, 0x10, 0x20, 0}},
        {orthographic, {0x40, 0x80, 0x10, 0x20, 0}},
        {stereographic, {0x40, 0x80, 0x4, 0x8, 0}},
    };
    for (const auto& [module, flags] : cases) {
        SCOPED_TRACE(flags.axis);
        const LatLon point = AtDegrees(44, 2);
        const NorthEast byDefault = (engine.*module.forward)(point).value.value();
        EXPECT_EQ(module.set(engine, 0, f, {0.5}), flags.axis);
        EXPECT_EQ(module.set(engine, a, 1.0 / 249, {0.5}), flags.flattening);
        EXPECT_EQ(module.set(engine, 0, 1.0 / 351, {0.5}), flags.axis | flags.flattening);
        EXPECT_EQ(module.set(engine, a, f, {2}), flags.originLatitude);
        EXPECT_EQ(Distance((engine.*module.forward)(point).value.value(), byDefault), 0);
        EXPECT_EQ((engine.*module.forward)({2, 7}).flags, 0x3);

        EXPECT_EQ(module.set(engine, a, f, {0.5, 7}), flags.centralMeridian);
        EXPECT_EQ(module.set(engine, a, f, {.latitude = 0.5, .scale = 3.1}), flags.scale);
        EXPECT_EQ(module.set(engine, a, 1.0 / 350, {0.5, 4}), 0);
    }
}

TEST_F(ProjectionEngine, ParallelsAndCentreLinesThatDefineNothingAreRefused)
{
    EXPECT_EQ(engine.SetLambert1(a, f, {}), 0x10);
    EXPECT_EQ(engine.SetLambert2(a, f, {}, {0.5, -0.5}), 0x400);
    EXPECT_EQ(engine.SetLambert2(a, f, {}, {}), 0xc00);
    EXPECT_EQ(engine.SetLambert2(a, f, {Radians(89)}, {0.5, 0.6}), 0);
    EXPECT_EQ(engine.SetLambert2Checked(a, f, {Radians(89)}, {0.5, 0.6}), 0x40);
    EXPECT_EQ(engine.SetLambert2Checked(a, f, {Radians(84)}, {0.5, 0.6}), 0);
    EXPECT_EQ(engine.SetAlbers(a, f, {}, {0.5, -0.5}), 0x800);
    EXPECT_EQ(engine.SetAlbers(a, f, {}, {}), 0xc00);
    EXPECT_EQ(engine.SetObliqueMercator(a, f, {0.7}, {0.6, 0}, {-0.8, 0.1}), 0x100);
    EXPECT_EQ(engine.SetObliqueMercator(a, f, {0.7}, {0, 7}, {0.8, -4}), 0x68);
    EXPECT_EQ(engine.SetObliqueMercator(a, f, {0.7}, {0.6, 0}, {0.6, 0.1}), 0x80);
    EXPECT_EQ(engine.SetMercator(a, f, {}).value, 1);
    EXPECT_EQ(engine.SetMercator(a, f, {Radians(84.6)}).flags, 0x10);
}

TEST_F(ProjectionEngine, PointsOffAMapAreRefusedAndDistortedOnesComeWithAWarning)
{
    struct Case {
        const Module& module;
        LatLon point;
        int flags;
        bool projected;
    };
    const Case cases[] = {
        {transverseMercator, AtDegrees(30, 10), 0x200, true},
        {transverseMercator, AtDegrees(30, 95), 0x2, false},
        {transverseMercator, AtDegrees(85, 0), 0x1, false},
        {transverseEqualArea, AtDegrees(30, 100), 0x200, true},
        {obliqueMercator, AtDegrees(30, 80), 0x4000, true},
        {azimuthal, AtDegrees(0, 180), 0x100, false},
        {orthographic, AtDegrees(0, 100), 0x2, false},
        {stereographic, AtDegrees(0, 180), 0x2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Engine::Projected outcome = (engine.*c.module.forward)(c.point);
        EXPECT_EQ(outcome.flags, c.flags);
        EXPECT_EQ(outcome.value.has_value(), c.projected);
    }

    Engine atTheSeam;
    ASSERT_EQ(atTheSeam.SetTransverseMercator(a, f, {.centralMeridian = 3.1}), 0);
    const Engine::Projected acrossTheSeam = atTheSeam.TransverseMercatorForward({0, -3.1});
    EXPECT_EQ(acrossTheSeam.flags, 0x200);
    EXPECT_NEAR(acrossTheSeam.value.value().east, 531000, 1000);

    for (const Module& module : {transverseMercator, mercator, lambert1, lambert2, albers, equalArea,
                                 transverseEqualArea, equidistant, azimuthal, orthographic}) {
        EXPECT_EQ((engine.*module.inverse)({0, 5e7}).flags, 0x4);
        EXPECT_EQ((engine.*module.inverse)({-5e7, 0}).flags, 0x8);
    }
    EXPECT_EQ(engine.ObliqueMercatorInverse({5e7, 5e7}).flags, 0x600);
    EXPECT_EQ(engine.StereographicInverse({0, 2e9}).flags, 0x10);
    EXPECT_EQ(engine.OrthographicInverse({5e6, 5e6}).flags, 0x100);
}

TEST_F(ProjectionEngine, StereoRecordChoosesItsSphere)
{
    StereoRecord record{a, 1 / f, {Radians(52), Radians(5), 463000, 155000, 0.9999}};
    const LatLon point = AtDegrees(56, 9);
    for (const char* method :
         {"stere +lat_0=52 +k_0=0.9999", "sterea +lat_0=52 +k_0=0.9999", "eqc +R=6378137"}) {
        const NorthEast expected =
            ProjJudge(fmt::format("+proj={} +ellps=WGS84 +lon_0=5 +x_0=155000 +y_0=463000", method))
                .Forward(point);
        EXPECT_LT(Distance(Engine::StereoForward(record, point).value(), expected), 1e-7) << method;
        EXPECT_LT(Distance(Engine::StereoInverse(record, expected).value(), point), 1e-7) << method;
        ++record.kind;
    }
}

TEST_F(ProjectionEngine, PublishesItsTableInTheProgramFolderWithoutReplacingAFile)
{
    const platform::Folders& folders = platform::CurrentFolders();
    const QString path = folders.program + "ellipsoid.elp";
    Engine::PublishEllipsoidTable();
    EXPECT_FALSE(QFileInfo::exists(folders.home + "ellipsoid.elp"));
    const QStringList lines = support::TextOf(path).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), std::ssize(StandardEllipsoids()));
    EXPECT_EQ(lines.first(), "北京54,6378245,298.3,北京54(krass)");

    ASSERT_TRUE(QFile::resize(path, 4));
    Engine::PublishEllipsoidTable();
    EXPECT_EQ(support::TextOf(path), "北京");
}

} // namespace
} // namespace fieldcalc
