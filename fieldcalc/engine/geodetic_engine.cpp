#include "fieldcalc/engine/geodetic_engine.h"

#include "fieldcalc/engine/projection_engine.h"
#include "geodesy/cartesian.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

#include <utility>

namespace fieldcalc {
namespace {

using geodesy::CartesianPoint;
using geodesy::LatLon;
using geodesy::NorthEast;
using geodesy::ProjectionKind;
using geodesy::Radians;

ProjectionKind KindOf(int type)
{
    switch (type) {
    case ObliqueStereographicProjection:
        return ProjectionKind::Stereographic;
    case DoubleStereographicProjection:
        return ProjectionKind::DoubleStereographic;
    case MercatorProjection:
        return ProjectionKind::Mercator;
    case LambertTwoParallelProjection:
        return ProjectionKind::LambertTwoParallels;
    case LambertOneParallelProjection:
        return ProjectionKind::LambertOneParallel;
    default:
        return ProjectionKind::GaussKruger;
    }
}

/// Turns x and y into north and east, and back.
NorthEast Oriented(int type, NorthEast point)
{
    if (type == ObliqueStereographicProjection || type == DoubleStereographicProjection) {
        std::swap(point.north, point.east);
    }
    return point;
}

std::optional<double> DegreesOf(std::optional<double> radians)
{
    return radians ? std::optional(geodesy::Degrees(*radians)) : std::nullopt;
}

} // namespace

CGeodeticEngine::CGeodeticEngine()
{
    CProjectionEngine::PublishEllipsoidTableOnce();
}

double CGeodeticEngine::ConvertDms(double value, bool toRadians)
{
    return toRadians ? DmsToRadians(value) : RadiansToDms(value);
}

void CGeodeticEngine::SetEllipsoid(double semiMajorAxis, double inverseFlattening)
{
    SetEllipsoid({semiMajorAxis, inverseFlattening});
}

CartesianPoint CGeodeticEngine::BlhToXyz(double latitude, double longitude, double height) const
{
    return geodesy::ToCartesian(ellipsoid_, {Radians(latitude), Radians(longitude), height});
}

geodesy::GeodeticPoint CGeodeticEngine::XyzToBlh(CartesianPoint point) const
{
    return geodesy::ToGeodetic(ellipsoid_, point);
}

const geodesy::Projection& CGeodeticEngine::ProjectionFor(int type)
{
    // A point at a time through a whole file: the definition needs no building and comparing again.
    if (type == builtFor_) {
        return projection_;
    }
    const NorthEast falseOrigin = Oriented(type, {constants_.xConstant, constants_.yConstant});
    const geodesy::ProjectionDefinition definition{
        .kind = KindOf(type),
        .ellipsoid = ellipsoid_,
        .origin = {Radians(constants_.originLatitude), Radians(constants_.centralMeridian), falseOrigin.north,
                   falseOrigin.east, constants_.scale},
        .projectionHeight = constants_.projectionHeight,
        .parallels = {Radians(constants_.parallel1), Radians(constants_.parallel2)},
        .rules = projectionRules};
    if (definition != projection_.Definition()) {
        projection_ = geodesy::Projection(definition);
    }
    if (type == MercatorProjection) {
        constants_.scale = projection_.IsValid() ? ellipsoid_.ParallelRadius(definition.origin.latitude) : 0;
    } else {
        builtFor_ = type;
    }
    return projection_;
}

std::optional<NorthEast> CGeodeticEngine::Project(int type, LatLon point)
{
    const geodesy::Projection& projection = ProjectionFor(type);
    const std::optional<NorthEast> result = projection.Forward(point);
    if (result) {
        beyondZone_.reset();
        return Oriented(type, *result);
    }
    beyondZone_ = DegreesOf(projection.BeyondReach(point));
    return std::nullopt;
}

std::optional<NorthEast> CGeodeticEngine::ProjectForward(int type, double latitude, double longitude)
{
    return Project(type, {Radians(latitude), Radians(longitude)});
}

std::optional<LatLon> CGeodeticEngine::ProjectInverse(int type, NorthEast point)
{
    // Gauss-Krüger's series answers a northing beyond the poles with a latitude beyond them.
    const geodesy::Projection& projection = ProjectionFor(type);
    const std::optional<LatLon> result = projection.Inverse(Oriented(type, point));
    if (result && geodesy::IsLatitude(result->latitude)) {
        beyondZone_.reset();
        return result;
    }
    beyondZone_ = DegreesOf(projection.BeyondReach(Oriented(type, point)));
    return std::nullopt;
}

std::optional<NorthEast> CGeodeticEngine::GaussForward(double latitude, double longitude)
{
    return ProjectForward(GaussProjection, latitude, longitude);
}

std::optional<LatLon> CGeodeticEngine::GaussInverse(NorthEast point)
{
    return ProjectInverse(GaussProjection, point);
}

QString BeyondZoneText(double degrees)
{
    // To a tenth of a degree, unless that would read as within reach: then to a hundredth, rounded up.
    constexpr double hundredths = 100;
    const double reach = geodesy::GaussKruger::reachDegrees;
    QString distance = platform::FixedText(degrees, 1);
    if (!(platform::ParseNumber(distance).value_or(0) > reach)) {
        const double above = std::max(std::ceil(degrees * hundredths), std::round(reach * hundredths) + 1);
        distance = platform::FixedText(above / hundredths, 2);
    }
    return platform::Format("点位距中央子午线{}°,超出投影带范围,请检查中央子午线!", distance);
}

CartesianPoint CGeodeticEngine::ApplySevenParameters(CartesianPoint point) const
{
    return seven_.Apply(point);
}

CartesianPoint CGeodeticEngine::InverseSevenParameters(CartesianPoint point) const
{
    return seven_.Inverse(point);
}

NorthEast CGeodeticEngine::ApplyFourParameters(NorthEast point) const
{
    return four_.Apply(point);
}

NorthEast CGeodeticEngine::InverseFourParameters(NorthEast point) const
{
    return four_.Inverse(point);
}

NorthEast CGeodeticEngine::ApplyPlaneCorrection(NorthEast point) const
{
    return planeCorrection_.Apply(point);
}

double CGeodeticEngine::HeightCorrectionValue(NorthEast point) const
{
    constexpr double ppm = 1e-6;
    const auto& [constant, origin, northSlope, eastSlope] = heightCorrection_;
    return geodesy::HeightSurface{{constant, northSlope * ppm, eastSlope * ppm}, origin}.ValueAt(point);
}

double CGeodeticEngine::HeightFitValueXY(NorthEast point) const
{
    return geodesy::HeightSurface{heightFit_.coefficients, heightFit_.planeOrigin}.ValueAt(point);
}

double CGeodeticEngine::HeightFitValueBL(double latitudeDms, double longitudeDms) const
{
    return HeightFitValueAt({DmsToRadians(latitudeDms), DmsToRadians(longitudeDms)});
}

double CGeodeticEngine::HeightFitValueAt(LatLon point) const
{
    const LatLon origin = heightFit_.geodeticOrigin;
    return geodesy::HeightSurface{heightFit_.coefficients}.ValueAt(
        {point.latitude - origin.latitude, geodesy::WrapLongitude(point.longitude - origin.longitude)});
}

} // namespace fieldcalc
