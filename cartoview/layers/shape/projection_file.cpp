#include "cartoview/layers/shape/projection_file.h"

#include "cartoview/layers/ogr_geometry.h"
#include "geodesy/angles.h"
#include "platform/files.h"
#include "platform/output_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <ogr_spatialref.h>

namespace cartoview {
namespace {

using geodesy::Degrees;
using geodesy::Radians;

constexpr const char* gaussKrugerName = "Gauss_Kruger";

/// Computed like `GaussKruger`, and written under the name of `TransverseMercator`.
constexpr ProjectionType plainTransverseMercator{1};

struct Parameter {
    const char* name;
    double ProjectParameter::*field;
    bool isAngle;
};

constexpr Parameter falseEasting{SRS_PP_FALSE_EASTING, &ProjectParameter::falseEasting, false};
constexpr Parameter falseNorthing{SRS_PP_FALSE_NORTHING, &ProjectParameter::falseNorthing, false};
constexpr Parameter originLatitude{SRS_PP_LATITUDE_OF_ORIGIN, &ProjectParameter::originLatitude, true};
constexpr Parameter originLongitude{SRS_PP_LONGITUDE_OF_ORIGIN, &ProjectParameter::spare, true};
constexpr Parameter centralMeridian{SRS_PP_CENTRAL_MERIDIAN, &ProjectParameter::centralMeridian, true};
constexpr Parameter parallel1{SRS_PP_STANDARD_PARALLEL_1, &ProjectParameter::standardParallel1, true};
constexpr Parameter parallel2{SRS_PP_STANDARD_PARALLEL_2, &ProjectParameter::standardParallel2, true};
constexpr Parameter scale{SRS_PP_SCALE_FACTOR, &ProjectParameter::scale, false};
constexpr Parameter height{SRS_PP_SATELLITE_HEIGHT, &ProjectParameter::projectionHeight, false};

std::optional<ProjectionType> TypeNamed(const char* name)
{
    constexpr std::array<std::pair<const char*, ProjectionType>, 4> known{{
        {gaussKrugerName, ProjectionType::GaussKruger},
        {SRS_PT_TRANSVERSE_MERCATOR, ProjectionType::TransverseMercator},
        {SRS_PT_LAMBERT_CONFORMAL_CONIC_1SP, ProjectionType::LambertOneParallel},
        {SRS_PT_LAMBERT_CONFORMAL_CONIC_2SP, ProjectionType::LambertTwoParallels},
    }};
    for (const auto& [knownName, type] : known) {
        if (qstricmp(name, knownName) == 0) {
            return type;
        }
    }
    return std::nullopt;
}

ProjectParameter ReadProjection(const OGRSpatialReference& reference, ProjectionType type)
{
    ProjectParameter projection{.type = type};
    for (const Parameter& parameter : {falseEasting, falseNorthing, originLatitude, centralMeridian,
                                       parallel1, parallel2, scale, height}) {
        const double unit = parameter.isAngle ? reference.GetAngularUnits() : 1;
        projection.*parameter.field = reference.GetProjParm(parameter.name) * unit;
    }
    return projection;
}

bool CanBeGeographic(const Extent& extent, const ShapeSystem& system)
{
    const double degreesPerUnit = system.angularUnit > 0 ? Degrees(system.angularUnit) : 1;
    const auto within = [&](double low, double high, double limit) {
        constexpr double roundingOfUnit = 1e-9;
        return std::max(-low, high) * degreesPerUnit <= limit + roundingOfUnit;
    };
    return within(extent.minNorth, extent.maxNorth, 90) && within(extent.minEast, extent.maxEast, 360);
}

void SetParameters(OGRSpatialReference& reference, const ProjectParameter& projection,
                   std::initializer_list<Parameter> parameters)
{
    for (const Parameter& parameter : parameters) {
        const double value = projection.*parameter.field;
        reference.SetNormProjParm(parameter.name, parameter.isAngle ? Degrees(value) : value);
    }
}

void SetProjection(OGRSpatialReference& reference, const ProjectParameter& projection)
{
    const double latitude = Degrees(projection.originLatitude);
    const double meridian = Degrees(projection.centralMeridian);
    const double east = projection.falseEasting;
    const double north = projection.falseNorthing;
    if (projection.type == ProjectionType::GaussKruger || projection.type == plainTransverseMercator) {
        reference.SetProjection(projection.type == plainTransverseMercator ? SRS_PT_TRANSVERSE_MERCATOR
                                                                           : gaussKrugerName);
        SetParameters(reference, projection,
                      {falseEasting, falseNorthing, centralMeridian, scale, originLatitude});
        return;
    }
    switch (projection.type) {
    case ProjectionType::TransverseMercator:
        reference.SetTM(latitude, meridian, projection.scale, east, north);
        break;
    case ProjectionType::Stereographic:
        reference.SetProjection("ProjectType_STERE");
        break;
    case ProjectionType::DoubleStereographic:
        reference.SetProjection("ProjectType_STEREA");
        SetParameters(reference, projection,
                      {parallel1, parallel2, originLatitude, originLongitude, centralMeridian, scale,
                       falseEasting, falseNorthing, height});
        break;
    case ProjectionType::Mercator:
        reference.SetMercator(latitude, meridian, projection.scale, east, north);
        break;
    case ProjectionType::LambertOneParallel:
        reference.SetLCC1SP(latitude, meridian, projection.scale, east, north);
        break;
    case ProjectionType::LambertTwoParallels:
        reference.SetLCC(Degrees(projection.standardParallel1), Degrees(projection.standardParallel2),
                         latitude, meridian, east, north);
        break;
    default:
        break;
    }
}

} // namespace

std::optional<ShapeSystem> ReadShapeSystem(const OGRSpatialReference* reference, const Extent& extent)
{
    const QuietGdal quiet;
    ShapeSystem system{.ellipsoid = {"WGS84", SRS_WGS84_SEMIMAJOR, SRS_WGS84_INVFLATTENING}};
    if (reference != nullptr) {
        system.ellipsoid = {QString::fromUtf8(reference->GetAttrValue("SPHEROID")), reference->GetSemiMajor(),
                            reference->GetInvFlattening()};
        const char* meridianName = nullptr;
        system.primeMeridian = reference->GetPrimeMeridian(&meridianName);
        system.primeMeridianName = QString::fromUtf8(meridianName);
        system.angularUnit = reference->GetAngularUnits();
        system.linearUnit = reference->GetLinearUnits();
        system.projectionName = QString::fromUtf8(reference->GetAttrValue("PROJCS"));
    }
    if (reference == nullptr || reference->IsProjected() == 0) {
        system.isSurveyGrid = !CanBeGeographic(extent, system);
        return system;
    }
    const std::optional<ProjectionType> type = TypeNamed(reference->GetAttrValue("PROJECTION"));
    if (!type) {
        return std::nullopt;
    }
    system.projection = ReadProjection(*reference, *type);
    return system;
}

QString ProjectionName(const OGRSpatialReference& reference)
{
    const QuietGdal quiet;
    OGRSpatialReference named(reference);
    named.morphToESRI();
    return QString::fromUtf8(named.GetAttrValue("PROJECTION"));
}

void UpdateParameter(const ShapeSystem& system, OGRSpatialReference& reference)
{
    const QuietGdal quiet;
    reference.Clear();
    const bool isProjected = system.projection.type != ProjectionType::Unset;
    if (isProjected && !system.projectionName.isEmpty()) {
        reference.SetNode("PROJCS", system.projectionName.toUtf8().constData());
    }

    // GDAL takes a unit without a name for the degree, whatever its size.
    const bool inDegrees = system.angularUnit == 0 || qFuzzyCompare(system.angularUnit, Radians(1));
    const QByteArray name = system.ellipsoid.name.toUtf8();
    reference.SetGeogCS(name.constData(), name.constData(), name.constData(), system.ellipsoid.a,
                        system.ellipsoid.inverseFlattening, system.primeMeridianName.toUtf8().constData(),
                        system.primeMeridian, inDegrees ? nullptr : "Unknown", system.angularUnit);
    SetProjection(reference, system.projection);
    if (reference.IsProjected() != 0) {
        reference.SetLinearUnits(system.linearUnit == 1 ? SRS_UL_METER : "Unknown", system.linearUnit);
    }
}

bool WriteProjectionFile(const QString& layerPath, const OGRSpatialReference& reference)
{
    if (!platform::HasExtension(layerPath, u"shp")) {
        return false;
    }
    const QuietGdal quiet;
    constexpr std::array<const char*, 2> options{"FORMAT=WKT1_ESRI", nullptr};
    char* exported = nullptr;
    const OGRErr error = reference.exportToWkt(&exported, options.data());
    const std::unique_ptr<char, decltype(&VSIFree)> text(exported, VSIFree);
    if (error != OGRERR_NONE || qstrlen(text.get()) == 0) {
        return false;
    }
    const QString path =
        platform::FindCompanion(layerPath, u"prj").value_or(platform::WithExtension(layerPath, u"prj"));
    return platform::WriteFile(path, text.get());
}

} // namespace cartoview
