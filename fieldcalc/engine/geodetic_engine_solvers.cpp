#include "fieldcalc/engine/geodetic_engine.h"

#include "fieldcalc/engine/matrix.h"

namespace fieldcalc {
namespace {

using geodesy::NorthEast;
using geodesy::SurfaceShape;

NorthEast PlanePosition(const HeightFitPoint& point)
{
    return {point.x, point.y};
}

NorthEast GeodeticPosition(const HeightFitPoint& point)
{
    return {DmsToRadians(point.latitude), DmsToRadians(point.longitude)};
}

std::optional<geodesy::HeightSurface> FitAnomalies(const std::vector<HeightFitPoint>& points,
                                                   NorthEast (*positionOf)(const HeightFitPoint&))
{
    std::vector<geodesy::HeightSample> samples;
    samples.reserve(points.size());
    for (const HeightFitPoint& point : points) {
        samples.push_back({positionOf(point), point.ellipsoidalHeight - point.normalHeight});
    }
    const auto surface = geodesy::FitHeightSurface(samples, HeightFitShape(points.size()));
    if (!surface && !points.empty()) {
        ReportSingularMatrix();
    }
    return surface;
}

} // namespace

SurfaceShape HeightFitShape(std::size_t pointCount)
{
    if (pointCount < 3) {
        return SurfaceShape::Constant;
    }
    return pointCount < 6 ? SurfaceShape::Plane : SurfaceShape::Quadric;
}

bool CGeodeticEngine::SolveFourParameters()
{
    if (fourParamPoints.empty()) {
        return false;
    }
    four_ = geodesy::FitFourParameters(fourParamPoints).value_or(geodesy::FourParameters{});
    return true;
}

bool CGeodeticEngine::SolveSevenParameters()
{
    if (sevenParamPoints.empty()) {
        return false;
    }
    const std::optional<geodesy::SevenParameters> solution = geodesy::FitSevenParameters(sevenParamPoints);
    if (!solution) {
        ReportSingularMatrix();
        return false;
    }
    seven_ = *solution;
    return true;
}

bool CGeodeticEngine::SolveHeightFitXY()
{
    const auto surface = FitAnomalies(heightFitPoints, PlanePosition);
    if (!surface) {
        return false;
    }
    heightFit_.coefficients = surface->coefficients;
    heightFit_.planeOrigin = surface->origin;
    if (HeightFitShape(heightFitPoints.size()) != SurfaceShape::Constant) {
        for (HeightFitPoint& point : heightFitPoints) {
            point.x -= surface->origin.north;
            point.y -= surface->origin.east;
        }
    }
    return true;
}

bool CGeodeticEngine::SolveHeightFitBL()
{
    const auto surface = FitAnomalies(heightFitPoints, GeodeticPosition);
    if (!surface) {
        return false;
    }
    heightFit_.coefficients = surface->coefficients;
    if (HeightFitShape(heightFitPoints.size()) != SurfaceShape::Constant) {
        heightFit_.geodeticOrigin = {surface->origin.north, surface->origin.east};
        for (HeightFitPoint& point : heightFitPoints) {
            const NorthEast position = GeodeticPosition(point);
            point.latitude = position.north - surface->origin.north;
            point.longitude = position.east - surface->origin.east;
        }
    }
    return true;
}

} // namespace fieldcalc
