#include "cartoview/core/control_point_fits.h"

#include "geodesy/angles.h"
#include "geodesy/cartesian.h"
#include "geodesy/solvers.h"
#include "platform/numbers.h"

#include <cmath>
#include <vector>

namespace cartoview {
namespace {

using geodesy::SurfaceShape;

/// Known minus converted.
CoordinateXYH MeanMisfit(std::span<const ControlPoint> points, const CCoordinateSystemParameter& system)
{
    const CCoordinateTransform transform = LoadCoordinateSystem(system);
    const auto count = static_cast<double>(points.size());
    CoordinateXYH mean;
    for (const ControlPoint& point : points) {
        const CoordinateXYH converted = point.Converted(transform);
        mean.x += (point.known.x - converted.x) / count;
        mean.y += (point.known.y - converted.y) / count;
        mean.h += (point.known.h - converted.h) / count;
    }
    return mean;
}

SurfaceShape ShapeFor(HeightFittingMode mode, std::size_t pointCount)
{
    switch (mode) {
    case HeightFittingMode::Plane:
        return pointCount >= 3 ? SurfaceShape::Plane : SurfaceShape::Constant;
    case HeightFittingMode::Quadric:
        return pointCount >= 6 ? SurfaceShape::Quadric : SurfaceShape::Constant;
    case HeightFittingMode::Automatic:
        if (pointCount >= 7) {
            return SurfaceShape::Quadric;
        }
        return pointCount >= 4 ? SurfaceShape::Plane : SurfaceShape::Constant;
    default:
        return SurfaceShape::Constant;
    }
}

} // namespace

double DmsToRadian(double packed)
{
    if (std::abs(packed) <= 1e-9) {
        return 0;
    }
    // The guard keeps 30.3, stored a hair too low, from reading as 30°29′100″.
    constexpr double guard = 1e-12;
    double degrees = 0;
    double minutes = 0;
    const double afterDegrees = std::modf(std::abs(packed) + guard, &degrees);
    const double seconds = 100 * std::modf(100 * afterDegrees + guard, &minutes) + guard;
    return std::copysign(geodesy::Radians(degrees + minutes / 60 + seconds / 3600), packed);
}

ControlPoint::ControlPoint(const ControlCoordinateLibraryData& data)
    : measured{DmsToRadian(platform::LeadingNumber(data.B)), DmsToRadian(platform::LeadingNumber(data.L)),
               platform::LeadingNumber(data.H)},
      known{platform::LeadingNumber(data.x), platform::LeadingNumber(data.y), platform::LeadingNumber(data.h)}
{
}

CoordinateXYH ControlPoint::Converted(const CCoordinateTransform& transform) const
{
    CoordinateXYH converted;
    transform.BLHToxyh(measured, converted);
    return converted;
}

CCoordinateTransform LoadCoordinateSystem(const CCoordinateSystemParameter& system)
{
    CCoordinateTransform transform;
    transform.SetDestinationEllipsoid(system.ellipsoid);
    transform.SetProjection(system.projection);
    transform.SetSevenParameter(system.seven);
    transform.SetFourParameter(system.four);
    transform.SetCorrectPar(system.correction);
    transform.SetHeightFittingPar(system.heightFitting);
    transform.SetVerticalBalancingPar(system.verticalBalancing);
    return transform;
}

bool SolveSevenParameter(std::span<const ControlPoint> points, CCoordinateSystemParameter& system)
{
    const CCoordinateTransform transform = LoadCoordinateSystem(system);
    std::vector<geodesy::CartesianPair> pairs;
    for (const auto& [measured, known] : points) {
        CoordinateXYZ target;
        if (!transform.xyhToXYZ_2(known, target)) {
            return false;
        }
        pairs.push_back(
            {geodesy::ToCartesian(geodesy::Ellipsoid::Wgs84(), {measured.B, measured.L, measured.H}),
             {target.X, target.Y, target.Z}});
    }
    const auto fit = geodesy::FitSevenParameters(pairs);
    if (fit) {
        system.seven = {true, fit->dx, fit->dy, fit->dz, fit->wx, fit->wy, fit->wz, fit->scale};
    }
    return fit.has_value();
}

bool SolvePlaneShift(std::span<const ControlPoint> points, CCoordinateSystemParameter& system)
{
    if (points.empty()) {
        return true;
    }
    const CoordinateXYH misfit = MeanMisfit(points, system);
    system.correction = {true, misfit.x, misfit.y, system.correction.heightShift};
    return std::isfinite(misfit.x) && std::isfinite(misfit.y);
}

bool SolveHeightShift(std::span<const ControlPoint> points, CCoordinateSystemParameter& system)
{
    if (points.empty()) {
        return true;
    }
    system.correction.heightShift = MeanMisfit(points, system).h;
    system.correction.use = true;
    return std::isfinite(system.correction.heightShift);
}

bool SolveFourParameter(std::span<const ControlPoint> points, CCoordinateSystemParameter& system)
{
    if (points.size() < 2) {
        return SolvePlaneShift(points, system);
    }
    system.four = {};
    const CCoordinateTransform transform = LoadCoordinateSystem(system);
    std::vector<geodesy::PlanePair> pairs;
    for (const ControlPoint& point : points) {
        const CoordinateXYH converted = point.Converted(transform);
        pairs.push_back({{converted.x, converted.y}, {point.known.x, point.known.y}});
    }

    // Points that coincide fix neither rotation nor scale, but still a shift.
    const CoordinateXYH misfit = MeanMisfit(points, system);
    const auto fit = geodesy::FitFourParameters(pairs).value_or(geodesy::FourParameters{misfit.x, misfit.y});
    system.four = {true, fit.northShift, fit.eastShift, fit.rotation, fit.scale};
    return std::isfinite(fit.northShift) && std::isfinite(fit.eastShift);
}

bool SolveHeightSurface(std::span<const ControlPoint> points, HeightFittingMode mode,
                        CCoordinateSystemParameter& system)
{
    const SurfaceShape shape = ShapeFor(mode, points.size());
    if (shape == SurfaceShape::Constant) {
        return SolveHeightShift(points, system);
    }
    system.heightFitting = {};
    const CCoordinateTransform transform = LoadCoordinateSystem(system);
    std::vector<geodesy::HeightSample> anomalies;
    for (const ControlPoint& point : points) {
        anomalies.push_back({{point.known.x, point.known.y}, point.Converted(transform).h - point.known.h});
    }

    const auto fit = geodesy::FitHeightSurface(anomalies, shape);
    if (fit) {
        system.heightFitting = {1, fit->coefficients, fit->origin.north, fit->origin.east};
    }
    return fit && std::isfinite(fit->coefficients.front());
}

} // namespace cartoview
