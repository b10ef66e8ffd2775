#include "cartoview/shape_convert.h"

#include "cartoview/layers/view_extent.h"
#include "cartoview/layers/zone_reach.h"
#include "geodesy/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace cartoview {
namespace {

using geodesy::Degrees;
using geodesy::Radians;

bool IsTransverseMercator(ProjectionType type)
{
    return type >= ProjectionType::GaussKruger && type <= ProjectionType::TransverseMercator;
}

bool IsSame(const EllipsoidParameter& first, const EllipsoidParameter& second)
{
    return std::abs(first.a - second.a) < 1e-6 &&
           std::abs(first.inverseFlattening - second.inverseFlattening) < 1e-8;
}

bool IsSame(const ProjectParameter& first, const ProjectParameter& second)
{
    constexpr std::array fields{&ProjectParameter::centralMeridian,  &ProjectParameter::falseNorthing,
                                &ProjectParameter::falseEasting,     &ProjectParameter::scale,
                                &ProjectParameter::projectionHeight, &ProjectParameter::spare,
                                &ProjectParameter::originLatitude,   &ProjectParameter::standardParallel1,
                                &ProjectParameter::standardParallel2};
    const bool sameType =
        first.type == second.type || (IsTransverseMercator(first.type) && IsTransverseMercator(second.type));
    return sameType && std::ranges::all_of(
                           fields, [&](auto field) { return std::abs(first.*field - second.*field) < 1e-8; });
}

Coordinate Project(const CCoordinateTransform& system, const CoordinateBLH& point)
{
    CoordinateXYH plane;
    system.BLHToxyh(point, plane);
    return {plane.x, plane.y};
}

CoordinateBLH Unproject(const CCoordinateTransform& system, const Coordinate& point)
{
    CoordinateBLH geodetic;
    system.xyhToBLH({point.x, point.y, 0}, geodetic);
    return geodetic;
}

Coordinate Scaled(const Coordinate& point, double factor)
{
    return {point.x * factor, point.y * factor};
}

} // namespace

CMap_ShapeConvert::CMap_ShapeConvert()
{
    const EllipsoidParameter wgs84{"WGS84", 6378137, 298.257223563};
    shape_.SetDestinationEllipsoid(wgs84);
    survey_.SetDestinationEllipsoid(wgs84);
}

void CMap_ShapeConvert::SetSurveyDestinationEllipsoid(const EllipsoidParameter& ellipsoid)
{
    survey_.SetDestinationEllipsoid(ellipsoid);
}

void CMap_ShapeConvert::SetSurveyProjection(const ProjectParameter& projection)
{
    survey_.SetProjection(projection);
}

void CMap_ShapeConvert::SetShapeSystem(const ShapeSystem& system)
{
    system_ = system;
    SetShapeDestinationEllipsoid(system.ellipsoid);
    SetShapeProjection(system.projection);
}

void CMap_ShapeConvert::SetShapeDestinationEllipsoid(const EllipsoidParameter& ellipsoid)
{
    system_.ellipsoid = ellipsoid;

    // In a projection file an inverse flattening of 0 stands for a sphere.
    EllipsoidParameter figure = ellipsoid;
    if (figure.inverseFlattening == 0) {
        figure.inverseFlattening = std::numeric_limits<double>::infinity();
    }
    shape_.SetDestinationEllipsoid(figure);
}

void CMap_ShapeConvert::SetShapeProjection(const ProjectParameter& projection)
{
    system_.projection = projection;
    ProjectParameter metric = projection;
    metric.falseNorthing *= system_.linearUnit;
    metric.falseEasting *= system_.linearUnit;
    metric.centralMeridian += Radians(system_.primeMeridian);
    shape_.SetProjection(metric);
}

bool CMap_ShapeConvert::IsSameSystem() const
{
    return IsSame(shape_.GetDestinationEllipsoid(), survey_.GetDestinationEllipsoid()) &&
           IsSame(shape_.GetProjection(), survey_.GetProjection());
}

double CMap_ShapeConvert::RadiansPerUnit() const
{
    return system_.angularUnit > 0 ? system_.angularUnit : Radians(1);
}

std::optional<CoordinateBLH> CMap_ShapeConvert::ShapeToGeodetic(const Coordinate& shape) const
{
    if (IsSurveyPlane()) {
        return std::nullopt;
    }
    if (IsProjected()) {
        return Unproject(shape_, Scaled(shape, system_.linearUnit));
    }
    const Coordinate radians = Scaled(shape, RadiansPerUnit());
    return CoordinateBLH{radians.x, radians.y + Radians(system_.primeMeridian), 0};
}

Coordinate CMap_ShapeConvert::ShapeToSurvey(const Coordinate& shape) const
{
    if (const std::optional<CoordinateBLH> geodetic = ShapeToGeodetic(shape)) {
        return Project(survey_, *geodetic);
    }
    return IsProjected() ? Scaled(shape, system_.linearUnit) : shape;
}

RangeData CMap_ShapeConvert::ShapeToSurvey(const RangeData& shape) const
{
    const Coordinate least{shape.xMin, shape.yMin};
    const Coordinate most{shape.xMax, shape.yMax};
    std::optional<CoordinateBLH> from = ShapeToGeodetic(least);
    std::optional<CoordinateBLH> to = ShapeToGeodetic(most);
    if (from && to) {
        const Extent part = ZoneReach(survey_).PlacedPart(
            ExtentBetween({Degrees(from->B), Degrees(from->L)}, {Degrees(to->B), Degrees(to->L)}));
        if (part.IsEmpty()) {
            constexpr double none = std::numeric_limits<double>::quiet_NaN();
            return {none, none, none, none};
        }
        // A corner within keeps its every bit.
        const auto limit = [&](CoordinateBLH& corner) {
            const double longitude = Degrees(corner.L);
            if (!(longitude >= part.minEast && longitude <= part.maxEast)) {
                corner.L = Radians(std::clamp(longitude, part.minEast, part.maxEast));
            }
        };
        limit(*from);
        limit(*to);
    }
    const Coordinate first = from ? Project(survey_, *from) : ShapeToSurvey(least);
    const Coordinate second = to ? Project(survey_, *to) : ShapeToSurvey(most);
    return {first.x, second.x, first.y, second.y};
}

Coordinate CMap_ShapeConvert::SurveyToShape(const Coordinate& survey) const
{
    if (IsProjected()) {
        return Scaled(IsSameSystem() ? survey : Project(shape_, Unproject(survey_, survey)),
                      1 / system_.linearUnit);
    }
    if (system_.isSurveyGrid) {
        return survey;
    }
    const CoordinateBLH point = Unproject(survey_, survey);
    return Scaled({point.B, point.L - Radians(system_.primeMeridian)}, 1 / RadiansPerUnit());
}

bool CMap_ShapeConvert::ResetConvert()
{
    const ClientRect client = GetClientRect();
    reach_.reset();
    if (client.IsEmpty()) {
        return false;
    }
    // The view is fitted between its top-left and bottom-right corners, or where the survey system last
    // places a position on their northings.
    const auto corner = [&](QPoint pixel) {
        const Coordinate survey = view_->ClientToWorld(pixel);
        const Coordinate placed = IsSurveyPlane() ? survey : ZoneReach(survey_).IntoReach(survey);
        const QPointF exact =
            placed.y == survey.y ? QPointF(pixel) : view_->WorldToExactClient(placed.x, placed.y);
        return std::pair(SurveyToShape(placed), exact);
    };
    const auto [topLeft, west] = corner({client.left, client.top});
    const auto [bottomRight, east] = corner({client.right, client.bottom});
    const double scaleEast = (bottomRight.y - topLeft.y) / (east.x() - west.x());
    const double scaleNorth = (topLeft.x - bottomRight.x) / (east.y() - west.y());
    shapeView_.SetClientRect(client);
    shapeView_.SetStartCor({bottomRight.x - (client.bottom - east.y()) * scaleNorth,
                            topLeft.y - (west.x() - client.left) * scaleEast});
    shapeView_.SetScale(scaleEast, scaleNorth);
    const QRectF window(client.left, client.top, client.Width(), client.Height());
    if (west.x() != client.left || east.x() != client.right) {
        reach_ = QRectF(QPointF(west.x(), client.top), QPointF(east.x(), client.bottom)).intersected(window);
    }
    return scaleEast > 0 && scaleNorth > 0 && std::isfinite(scaleEast + scaleNorth) &&
           !(reach_ && reach_->isEmpty());
}

RangeData CMap_ShapeConvert::GetShapeRange() const
{
    return ToRangeData(VisibleExtent(shapeView_));
}

ClientRect CMap_ShapeConvert::GetClientRect() const
{
    return view_ == nullptr ? ClientRect() : view_->GetClientRect();
}

} // namespace cartoview
