#include "fieldcalc/engine/projection_engine.h"

#include "fieldcalc/engine/ellipsoid_file.h"
#include "fieldcalc/engine/parameter_sets.h"
#include "geodesy/stereographic.h"
#include "platform/environment.h"

#include <QFileInfo>

#include <mutex>

namespace fieldcalc {
namespace {

using geodesy::Lambert;
using geodesy::Origin;
using geodesy::Radians;
using geodesy::StandardParallels;

geodesy::Ellipsoid FromFlattening(double a, double f)
{
    return {a, 1 / f};
}

template <typename Module>
int Adopt(std::optional<Module>& module, const geodesy::Outcome<Module>& outcome)
{
    if (outcome.value) {
        module = outcome.value;
    }
    return outcome.flags;
}

std::optional<geodesy::Stereographic> StereographicOf(const StereoRecord& record)
{
    using Sphere = geodesy::Stereographic::Sphere;
    if (record.kind != StereoRecord::Oblique && record.kind != StereoRecord::Double) {
        return std::nullopt;
    }
    return geodesy::Stereographic({record.semiMajorAxis, record.inverseFlattening}, record.origin,
                                  record.kind == StereoRecord::Double ? Sphere::Gauss
                                                                      : Sphere::ConformalLatitude);
}

} // namespace

CProjectionEngine::CProjectionEngine()
{
    PublishEllipsoidTableOnce();

    const double a = geodesy::Ellipsoid::Wgs84().SemiMajorAxis();
    const double f = geodesy::Ellipsoid::Wgs84().Flattening();
    const Origin midLatitude{.latitude = Radians(45)};
    const StandardParallels parallels{Radians(40), Radians(50)};
    SetTransverseMercator(a, f, {});
    SetMercator(a, f, {});
    SetLambert1(a, f, midLatitude);
    SetLambert2(a, f, midLatitude, parallels);
    SetObliqueMercator(a, f, midLatitude, {Radians(40), Radians(-5)}, {Radians(50), Radians(5)});
    SetAlbers(a, f, midLatitude, parallels);
    SetCylindricalEqualArea(a, f, {});
    SetTransverseCylindricalEqualArea(a, f, {});
    SetEquidistantCylindrical(a, f, {});
    SetAzimuthalEquidistant(a, f, {});
    SetOrthographic(a, f, {});
    SetStereographic(a, f, {});
}

const std::vector<EllipsoidEntry>& CProjectionEngine::EllipsoidTable()
{
    static const std::vector<EllipsoidEntry> table = [] {
        std::vector<EllipsoidEntry> rows = StandardEllipsoids();
        rows.push_back({"自定义", "自定义", 6378245.0, 298.3});
        return rows;
    }();
    return table;
}

void CProjectionEngine::PublishEllipsoidTable()
{
    // The program's own list, as the application writes it: the custom row is no row of the file.
    const QString path = EllipsoidFilePath();
    if (QFileInfo(path).size() == 0) {
        WriteEllipsoidFile(path, StandardEllipsoids());
    }
}

void CProjectionEngine::PublishEllipsoidTableOnce()
{
    static std::once_flag once;
    std::call_once(once, PublishEllipsoidTable);
}

std::optional<geodesy::NorthEast> CProjectionEngine::StereoForward(const StereoRecord& record, LatLon point)
{
    if (const auto projection = StereographicOf(record)) {
        return projection->Forward(point);
    }
    const double longitude = geodesy::WrapLongitude(point.longitude - record.origin.centralMeridian);
    return geodesy::IfFinite(
        record.origin.ToGrid({record.semiMajorAxis * point.latitude, record.semiMajorAxis * longitude}));
}

std::optional<geodesy::LatLon> CProjectionEngine::StereoInverse(const StereoRecord& record, NorthEast point)
{
    if (const auto projection = StereographicOf(record)) {
        return projection->Inverse(point);
    }
    const NorthEast offset = record.origin.FromGrid(point);
    const double longitude = record.origin.centralMeridian + offset.east / record.semiMajorAxis;
    return geodesy::IfFinite(LatLon{offset.north / record.semiMajorAxis, geodesy::WrapLongitude(longitude)});
}

int CProjectionEngine::SetTransverseMercator(double a, double f, const Origin& origin)
{
    return Adopt(transverseMercator_, TransverseMercator::Create(FromFlattening(a, f), origin));
}

geodesy::Outcome<double> CProjectionEngine::SetMercator(double a, double f, const Origin& origin)
{
    if (const int flags =
            Adopt(mercator_, geodesy::Mercator::Create(FromFlattening(a, f), origin, projectionRules))) {
        return {.flags = flags};
    }
    return {mercator_->ScaleFactor()};
}

int CProjectionEngine::SetLambert1(double a, double f, const Origin& origin)
{
    return Adopt(lambert1_, Lambert::WithOneParallel(FromFlattening(a, f), origin, projectionRules));
}

int CProjectionEngine::SetLambert2(double a, double f, const Origin& origin, StandardParallels parallels)
{
    return Adopt(lambert2_,
                 Lambert::WithTwoParallels(FromFlattening(a, f), origin, parallels, projectionRules));
}

int CProjectionEngine::SetLambert2Checked(double a, double f, const Origin& origin,
                                          StandardParallels parallels)
{
    if (geodesy::IsLatitude(origin.latitude, projectionRules.latitudeLimit)) {
        return SetLambert2(a, f, origin, parallels);
    }
    return Lambert::twoParallelOriginFlag |
           Lambert::WithTwoParallels(FromFlattening(a, f), origin, parallels, projectionRules).flags;
}

int CProjectionEngine::SetObliqueMercator(double a, double f, const Origin& origin, LatLon first,
                                          LatLon second)
{
    return Adopt(obliqueMercator_, ObliqueMercator::Create(FromFlattening(a, f), origin, first, second));
}

int CProjectionEngine::SetAlbers(double a, double f, const Origin& origin, StandardParallels parallels)
{
    return Adopt(albers_, Albers::Create(FromFlattening(a, f), origin, parallels));
}

int CProjectionEngine::SetCylindricalEqualArea(double a, double f, const Origin& origin)
{
    return Adopt(equalArea_, CylindricalEqualArea::Create(FromFlattening(a, f), origin));
}

int CProjectionEngine::SetTransverseCylindricalEqualArea(double a, double f, const Origin& origin)
{
    return Adopt(transverseEqualArea_, TransverseCylindricalEqualArea::Create(FromFlattening(a, f), origin));
}

int CProjectionEngine::SetEquidistantCylindrical(double a, double f, const Origin& origin)
{
    return Adopt(equidistant_, EquidistantCylindrical::Create(FromFlattening(a, f), origin));
}

int CProjectionEngine::SetAzimuthalEquidistant(double a, double f, const Origin& origin)
{
    return Adopt(azimuthal_, AzimuthalEquidistant::Create(FromFlattening(a, f), origin));
}

int CProjectionEngine::SetOrthographic(double a, double f, const Origin& origin)
{
    return Adopt(orthographic_, Orthographic::Create(FromFlattening(a, f), origin));
}

int CProjectionEngine::SetStereographic(double a, double f, const Origin& origin)
{
    return Adopt(stereographic_, SphericalStereographic::Create(FromFlattening(a, f), origin));
}

} // namespace fieldcalc
