#include "fieldcalc/app/projection_self_test.h"

#include "fieldcalc/engine/projection_engine.h"
#include "geodesy/angles.h"

namespace fieldcalc {
namespace {

using Engine = CProjectionEngine;
using geodesy::LatLon;
using geodesy::NorthEast;
using geodesy::Radians;

LatLon At(double latitude, double longitude)
{
    return {Radians(latitude), Radians(longitude)};
}

geodesy::Origin OriginAt(double latitude, double centralMeridian)
{
    return {Radians(latitude), Radians(centralMeridian)};
}

} // namespace

std::vector<RoundTrip> RunProjectionSelfTest()
{
    const double a = geodesy::Ellipsoid::Wgs84().SemiMajorAxis();
    const double f = geodesy::Ellipsoid::Wgs84().Flattening();
    const geodesy::StandardParallels parallels{Radians(40), Radians(50)};

    Engine engine;
    std::vector<RoundTrip> trips;
    const auto travel = [&](auto forward, auto inverse, LatLon point) {
        const NorthEast projected = (engine.*forward)(point).value.value_or(NorthEast{});
        trips.push_back({projected, (engine.*inverse)(projected).value.value_or(LatLon{})});
    };

    engine.SetLambert2(a, f, OriginAt(45, 0), parallels);
    travel(&Engine::Lambert2Forward, &Engine::Lambert2Inverse, At(35, 75));
    engine.SetLambert1(a, f, OriginAt(60, 0));
    travel(&Engine::Lambert1Forward, &Engine::Lambert1Inverse, At(35, 75));
    engine.SetLambert2Checked(a, f, OriginAt(45, 0), parallels);
    travel(&Engine::Lambert2Forward, &Engine::Lambert2Inverse, At(35, 75));
    engine.SetObliqueMercator(a, f, OriginAt(45, 0), At(40, 0), At(50, 0));
    travel(&Engine::ObliqueMercatorForward, &Engine::ObliqueMercatorInverse, At(-35, 75));
    engine.SetTransverseMercator(a, f, OriginAt(0, 1));
    travel(&Engine::TransverseMercatorForward, &Engine::TransverseMercatorInverse, At(35, 2));
    engine.SetCylindricalEqualArea(a, f, OriginAt(0, 0));
    travel(&Engine::CylindricalEqualAreaForward, &Engine::CylindricalEqualAreaInverse, At(-35, 75));
    engine.SetAlbers(a, f, OriginAt(45, 0), parallels);
    travel(&Engine::AlbersForward, &Engine::AlbersInverse, At(-35, 75));
    engine.SetTransverseCylindricalEqualArea(a, f, OriginAt(0, 0));
    travel(&Engine::TransverseCylindricalEqualAreaForward, &Engine::TransverseCylindricalEqualAreaInverse,
           At(35, 75));
    engine.SetEquidistantCylindrical(a, f, OriginAt(0, 0));
    travel(&Engine::EquidistantCylindricalForward, &Engine::EquidistantCylindricalInverse, At(-35, 75));
    engine.SetAzimuthalEquidistant(a, f, OriginAt(0, 0));
    travel(&Engine::AzimuthalEquidistantForward, &Engine::AzimuthalEquidistantInverse, At(-35, 75));
    engine.SetOrthographic(a, f, OriginAt(0, 0));
    travel(&Engine::OrthographicForward, &Engine::OrthographicInverse, At(35, -75));
    engine.SetStereographic(a, f, OriginAt(0, 1));
    travel(&Engine::StereographicForward, &Engine::StereographicInverse, At(-35, 75));
    return trips;
}

} // namespace fieldcalc
