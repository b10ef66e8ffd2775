#include "fieldcalc/transform/point_transform.h"

#include "fieldcalc/engine/workspace.h"
#include "geodesy/cartesian.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {
namespace {

using geodesy::CartesianPoint;
using geodesy::GeodeticPoint;
using geodesy::LatLon;
using geodesy::NorthEast;
using geodesy::PlanePoint;

template <typename Point>
Point PointOf(const Coordinates& coordinates)
{
    return {coordinates[0], coordinates[1], coordinates[2]};
}

template <typename Point>
Coordinates CoordinatesOf(Point point)
{
    const auto [first, second, third] = point;
    return {first, second, third};
}

bool ChangesEllipsoid(const Workspace& workspace)
{
    return workspace.SourceEllipsoid() != workspace.TargetEllipsoid();
}

CGeodeticEngine EngineFor(const EllipsoidEntry& ellipsoid, const JobParameter& job)
{
    CGeodeticEngine engine;
    engine.SetEllipsoid(ellipsoid.semiMajorAxis, ellipsoid.inverseFlattening);
    engine.SetProjection(ProjectionOf(job));
    engine.SetSevenParameters(SevenParametersOf(job));
    engine.SetHeightCorrection(HeightCorrectionOf(job));
    engine.SetHeightFit(HeightFitOf(job));
    return engine;
}

ProjectionConstants TargetZoneOf(const JobParameter& job)
{
    ProjectionConstants zone = SecondProjectionOf(job);
    zone.parallel1 = job.szdParallel1;
    zone.parallel2 = job.szdParallel2;
    return zone;
}

} // namespace

std::optional<TransformRefusal> RefusalOf(const Workspace& workspace)
{
    if (ChangesEllipsoid(workspace)) {
        return workspace.HasJob() ? std::nullopt : std::optional(TransformRefusal::NoJob);
    }
    if (workspace.SourceType() != workspace.TargetType()) {
        return std::nullopt;
    }
    const bool hasPlaneStep =
        workspace.Job().settings.zoneChange != 0 || workspace.UseFour() || workspace.UsePlane();
    if (workspace.SourceType() == CoordinateType::Geodetic || !hasPlaneStep) {
        return TransformRefusal::SameType;
    }
    return std::nullopt;
}

PointTransform::PointTransform(const Workspace& workspace)
    : job_(workspace.Job()), sourceType_(workspace.SourceType()), targetType_(workspace.TargetType()),
      changesEllipsoid_(ChangesEllipsoid(workspace)), route_(RouteOf(workspace)),
      source_(EngineFor(workspace.EllipsoidAt(workspace.SourceEllipsoid()), job_)),
      target_(EngineFor(workspace.EllipsoidAt(workspace.TargetEllipsoid()), job_))
{
    if (route_ == Route::ZoneChange) {
        target_.SetProjection(TargetZoneOf(job_));
    }
}

PointTransform::Route PointTransform::RouteOf(const Workspace& workspace)
{
    const CoordinateType type = workspace.SourceType();
    if (type != workspace.TargetType() || type == CoordinateType::Geodetic) {
        return Route::ThroughGeodetic;
    }
    if (!ChangesEllipsoid(workspace)) {
        const bool adjusts =
            workspace.UseFour() || workspace.UseShifts() || workspace.UseFit() || workspace.UsePlane();
        return adjusts ? Route::WithinPlane : Route::ZoneChange;
    }
    if (type == CoordinateType::Cartesian) {
        return Route::Cartesian;
    }
    return workspace.UseSeven() ? Route::ThroughGeodetic : Route::WithinPlane;
}

std::optional<Coordinates> PointTransform::TransformRecord(const Coordinates& point)
{
    beyondZone_.reset();
    if (!source_.GetEllipsoid().IsValid() || !target_.GetEllipsoid().IsValid()) {
        return std::nullopt;
    }
    const std::optional<Coordinates> result = FollowRoute(point);
    const auto isFinite = [](double value) { return std::isfinite(value); };
    return result && std::ranges::all_of(*result, isFinite) ? result : std::nullopt;
}

std::optional<Coordinates> PointTransform::FollowRoute(const Coordinates& point)
{
    switch (route_) {
    case Route::Cartesian:
        return CoordinatesOf(ShiftDatum(PointOf<CartesianPoint>(point)));
    case Route::ZoneChange:
        return ChangeZone(point);
    case Route::WithinPlane:
        return CoordinatesOf(Adjust(PointOf<PlanePoint>(point)));
    case Route::ThroughGeodetic:
        break;
    }
    const std::optional<GeodeticPoint> geodetic = ToSourceGeodetic(point);
    return geodetic ? FromSourceGeodetic(*geodetic) : std::nullopt;
}

std::optional<Coordinates> PointTransform::ChangeZone(const Coordinates& point)
{
    const std::optional<GeodeticPoint> geodetic = Unproject(PointOf<PlanePoint>(point));
    const std::optional<PlanePoint> projected = geodetic ? Project(*geodetic) : std::nullopt;
    return projected ? std::optional(CoordinatesOf(*projected)) : std::nullopt;
}

std::optional<GeodeticPoint> PointTransform::ToSourceGeodetic(const Coordinates& point)
{
    if (sourceType_ == CoordinateType::Cartesian) {
        return source_.XyzToBlh(PointOf<CartesianPoint>(point));
    }
    if (sourceType_ == CoordinateType::Geodetic) {
        const GeodeticPoint geodetic{DmsToRadians(point[0]), DmsToRadians(point[1]), point[2]};
        return geodesy::IsLatitude(geodetic.latitude) ? std::optional(geodetic) : std::nullopt;
    }
    // From plane to plane the adjustments belong to the target's side, and the source has none to undo.
    if (targetType_ == CoordinateType::Plane) {
        return Unproject(PointOf<PlanePoint>(point));
    }
    std::optional<GeodeticPoint> geodetic = Unproject(UndoAdjustments(PointOf<PlanePoint>(point)));
    if (geodetic && UsesGeodeticFit(job_)) {
        geodetic->height += source_.HeightFitValueAt({geodetic->latitude, geodetic->longitude});
    }
    return geodetic;
}

std::optional<GeodeticPoint> PointTransform::Unproject(PlanePoint point)
{
    const std::optional<LatLon> position = source_.ProjectInverse(job_.nTouYin, {point.north, point.east});
    if (!position) {
        beyondZone_ = source_.BeyondZone();
        return std::nullopt;
    }
    return GeodeticPoint{position->latitude, position->longitude, point.height};
}

std::optional<Coordinates> PointTransform::FromSourceGeodetic(GeodeticPoint point)
{
    if (targetType_ == CoordinateType::Cartesian) {
        return CoordinatesOf(ShiftDatum(geodesy::ToCartesian(source_.GetEllipsoid(), point)));
    }
    GeodeticPoint target = ToTargetGeodetic(point);
    if (targetType_ == CoordinateType::Geodetic) {
        return Coordinates{RadiansToDms(target.latitude), RadiansToDms(target.longitude), target.height};
    }
    // A surface over latitude and longitude was fitted to the source's own positions and heights.
    if (UsesGeodeticFit(job_) && sourceType_ != CoordinateType::Plane) {
        target.height = point.height - source_.HeightFitValueAt({point.latitude, point.longitude});
    }
    const std::optional<PlanePoint> projected = Project(target);
    return projected ? std::optional(CoordinatesOf(Adjust(*projected))) : std::nullopt;
}

std::optional<PlanePoint> PointTransform::Project(GeodeticPoint point)
{
    const std::optional<NorthEast> position = target_.ProjectForward(
        job_.nTouYin, geodesy::Degrees(point.latitude), geodesy::Degrees(point.longitude));
    if (!position) {
        beyondZone_ = target_.BeyondZone();
        return std::nullopt;
    }
    return PlanePoint{position->north, position->east, point.height};
}

CartesianPoint PointTransform::ShiftDatum(CartesianPoint point) const
{
    return changesEllipsoid_ && job_.nSevenPar != 0 ? source_.ApplySevenParameters(point) : point;
}

GeodeticPoint PointTransform::ToTargetGeodetic(GeodeticPoint point) const
{
    if (!changesEllipsoid_) {
        return point;
    }
    return target_.XyzToBlh(ShiftDatum(geodesy::ToCartesian(source_.GetEllipsoid(), point)));
}

/// The shifts come before the plane correction here, but after it in `CGeodeticEngine::TransformForward`.
PlanePoint PointTransform::Adjust(PlanePoint point) const
{
    NorthEast position{point.north, point.east};
    double height = point.height;
    if (UsesFourParameters(job_)) {
        position = FourParametersOf(job_).Apply(position);
    }
    if (UsesSecondFourParameters(job_)) {
        position = SecondFourParametersOf(job_).Apply(position);
    }
    if (UsesShifts(job_)) {
        position = {position.north + job_.szdCorrX, position.east + job_.szdCorrY};
        height += job_.szdCorrH;
    }
    if (UsesPlaneFit(job_)) {
        height -= target_.HeightFitValueXY(position);
    }
    if (job_.nPlanCheck != 0) {
        position = PlaneCorrectionOf(job_).Apply(position);
    }
    if (job_.nHeightCheck != 0) {
        height += target_.HeightCorrectionValue(position);
    }
    return {position.north, position.east, height};
}

PlanePoint PointTransform::UndoAdjustments(PlanePoint point) const
{
    NorthEast position{point.north, point.east};
    double height = point.height;
    if (job_.nHeightCheck != 0) {
        height -= source_.HeightCorrectionValue(position);
    }
    if (job_.nPlanCheck != 0) {
        position = PlaneCorrectionOf(job_).Inverse(position);
    }
    if (UsesPlaneFit(job_)) {
        height += source_.HeightFitValueXY(position);
    }
    if (UsesShifts(job_)) {
        position = {position.north - job_.szdCorrX, position.east - job_.szdCorrY};
        height -= job_.szdCorrH;
    }
    if (UsesSecondFourParameters(job_)) {
        position = SecondFourParametersOf(job_).Inverse(position);
    }
    if (UsesFourParameters(job_)) {
        position = FourParametersOf(job_).Inverse(position);
    }
    return {position.north, position.east, height};
}

} // namespace fieldcalc
