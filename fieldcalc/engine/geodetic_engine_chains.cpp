#include "fieldcalc/engine/geodetic_engine.h"

#include "fieldcalc/engine/job_parameter.h"
#include "geodesy/cartesian.h"

#include <cmath>

namespace fieldcalc {
namespace {

using geodesy::GeodeticPoint;
using geodesy::LatLon;
using geodesy::NorthEast;
using geodesy::PlanePoint;

template <typename Point>
std::optional<Point> IfAllFinite(Point point)
{
    const auto [first, second, height] = point;
    return std::isfinite(first) && std::isfinite(second) && std::isfinite(height) ? std::optional(point)
                                                                                  : std::nullopt;
}

} // namespace

std::optional<PlanePoint> CGeodeticEngine::TransformForward(double latitude, double longitude, double height,
                                                            const JobParameter& job)
{
    const LatLon given{geodesy::Radians(latitude), geodesy::Radians(longitude)};
    if (!geodesy::IsLatitude(given.latitude)) {
        beyondZone_.reset();
        return std::nullopt;
    }
    const GeodeticPoint local = ToLocalDatum({given.latitude, given.longitude, height}, job);
    SetProjection(ProjectionOf(job));
    const std::optional<NorthEast> projected = Project(job.nTouYin, {local.latitude, local.longitude});
    if (!projected) {
        return std::nullopt;
    }
    if (!UsesGeodeticFit(job)) {
        return IfAllFinite(Adjust(*projected, local.height, job));
    }
    // The surface was fitted to measured positions and heights, which the datum shift has not touched.
    SetHeightFit(HeightFitOf(job));
    return IfAllFinite(Adjust(*projected, height - HeightFitValueAt(given), job));
}

std::optional<GeodeticPoint> CGeodeticEngine::TransformInverse(PlanePoint point, const JobParameter& job)
{
    const PlanePoint projected = UndoAdjustments(point, job);
    SetEllipsoid(job.szdDa, job.szdDf);
    SetProjection(ProjectionOf(job));
    const std::optional<LatLon> position = ProjectInverse(job.nTouYin, {projected.north, projected.east});
    if (!position) {
        return std::nullopt;
    }
    GeodeticPoint local{position->latitude, position->longitude, projected.height};
    GeodeticPoint result = FromLocalDatum(local, job);
    if (UsesGeodeticFit(job)) {
        // The surface gives the result's own height, over a latitude and longitude that it barely moves.
        SetHeightFit(HeightFitOf(job));
        const double height = projected.height + HeightFitValueAt({result.latitude, result.longitude});
        local.height += height - result.height;
        result = FromLocalDatum(local, job);
        result.height = height;
    }
    return IfAllFinite(result);
}

GeodeticPoint CGeodeticEngine::ToLocalDatum(GeodeticPoint point, const JobParameter& job)
{
    SetEllipsoid(job.szdDa, job.szdDf);
    if (job.nSevenPar == 0) {
        return point;
    }
    SetSevenParameters(SevenParametersOf(job));
    return XyzToBlh(ApplySevenParameters(geodesy::ToCartesian(geodesy::Ellipsoid::Wgs84(), point)));
}

GeodeticPoint CGeodeticEngine::FromLocalDatum(GeodeticPoint point, const JobParameter& job)
{
    if (job.nSevenPar == 0) {
        return point;
    }
    SetSevenParameters(SevenParametersOf(job));
    SetEllipsoid(geodesy::Ellipsoid::Wgs84());
    return XyzToBlh(InverseSevenParameters(geodesy::ToCartesian({job.szdDa, job.szdDf}, point)));
}

PlanePoint CGeodeticEngine::Adjust(NorthEast position, double height, const JobParameter& job)
{
    if (UsesFourParameters(job)) {
        SetFourParameters(FourParametersOf(job));
        position = ApplyFourParameters(position);
    }
    if (UsesSecondFourParameters(job)) {
        SetFourParameters(SecondFourParametersOf(job));
        position = ApplyFourParameters(position);
    }
    if (job.nPlanCheck != 0) {
        SetPlaneCorrection(PlaneCorrectionOf(job));
        position = ApplyPlaneCorrection(position);
    }
    if (job.nHeightCheck != 0) {
        SetHeightCorrection(HeightCorrectionOf(job));
        height += HeightCorrectionValue(position);
    }
    if (UsesShifts(job)) {
        position = {position.north + job.szdCorrX, position.east + job.szdCorrY};
        height += job.szdCorrH;
    }
    if (UsesPlaneFit(job)) {
        SetHeightFit(HeightFitOf(job));
        height -= HeightFitValueXY(position);
    }
    return {position.north, position.east, height};
}

PlanePoint CGeodeticEngine::UndoAdjustments(PlanePoint point, const JobParameter& job)
{
    NorthEast position{point.north, point.east};
    double height = point.height;
    if (UsesPlaneFit(job)) {
        SetHeightFit(HeightFitOf(job));
        height += HeightFitValueXY(position);
    }
    if (UsesShifts(job)) {
        position = {position.north - job.szdCorrX, position.east - job.szdCorrY};
        height -= job.szdCorrH;
    }
    if (job.nHeightCheck != 0) {
        SetHeightCorrection(HeightCorrectionOf(job));
        height -= HeightCorrectionValue(position);
    }
    if (job.nPlanCheck != 0) {
        SetPlaneCorrection(PlaneCorrectionOf(job));
        position = planeCorrection_.Inverse(position);
    }
    if (UsesSecondFourParameters(job)) {
        SetFourParameters(SecondFourParametersOf(job));
        position = InverseFourParameters(position);
    }
    if (UsesFourParameters(job)) {
        SetFourParameters(FourParametersOf(job));
        position = InverseFourParameters(position);
    }
    return {position.north, position.east, height};
}

} // namespace fieldcalc
