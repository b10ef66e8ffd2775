#include "cartoview/core/control_point_fits.h"

#include "geodesy/angles.h"
#include "geodesy/cartesian.h"
#include "geodesy/solvers.h"
#include "platform/dms_split.h"
#include "platform/numbers.h"

#include <cmath>
#include <vector>

namespace cartoview {
namespace {

using geodesy::SurfaceShape;

/// In the order of the points; empty when one of them cannot be converted.
std::optional<std::vector<CoordinateXYH>> ConvertAll(std::span<const ControlPoint> points,
                                                     const CCoordinateSystemParameter& system)
{
    const CCoordinateTransform transform = LoadCoordinateSystem(system);
    std::vector<CoordinateXYH> converted;
    for (const ControlPoint& point : points) {
        const std::optional<CoordinateXYH> place = point.Converted(transform);
        if (!place) {
            return std::nullopt;
        }
        converted.push_back(*place);
    }
    return converted;
}

/// Known minus converted.
CoordinateXYH MeanMisfit(std::span<const ControlPoint> points, const std::vector<CoordinateXYH>& converted)
{
    const auto count = static_cast<double>(points.size());
    CoordinateXYH mean;
    for (std::size_t index = 0; index < points.size(); ++index) {
        mean.x += (points[index].known.x - converted[index].x) / count;
        mean.y += (points[index].known.y - converted[index].y) / count;
        mean.h += (points[index].known.h - converted[index].h) / count;
    }
    return mean;
}

/// Empty when a point cannot be converted.
std::optional<CoordinateXYH> MeanMisfit(std::span<const ControlPoint> points,
                                        const CCoordinateSystemParameter& system)
{
    const std::optional<std::vector<CoordinateXYH>> converted = ConvertAll(points, system);
    if (!converted) {
        return std::nullopt;
    }
    return MeanMisfit(points, *converted);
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
    // As it prints with ten decimals: 30.3 stored a hair too low is 30°30′, not 30°29′100″.
    return geodesy::Radians(platform::SplitDms(packed).Degrees());
}

ControlPoint::ControlPoint(const ControlCoordinateLibraryData& data)
    : measured{DmsToRadian(platform::LeadingNumber(data.B)), DmsToRadian(platform::LeadingNumber(data.L)),
               platform::LeadingNumber(data.H)},
      known{platform::LeadingNumber(data.x), platform::LeadingNumber(data.y), platform::LeadingNumber(data.h)}
{
}

std::optional<CoordinateXYH> ControlPoint::Converted(const CCoordinateTransform& transform) const
{
    CoordinateXYH converted;
    if (!transform.BLHToxyh(measured, converted)) {
        return std::nullopt;
    }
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
    const std::optional<CoordinateXYH> misfit = MeanMisfit(points, system);
    if (!misfit) {
        return false;
    }
    system.correction = {true, misfit->x, misfit->y, system.correction.heightShift};
    return std::isfinite(misfit->x) && std::isfinite(misfit->y);
}

bool SolveHeightShift(std::span<const ControlPoint> points, CCoordinateSystemParameter& system)
{
    if (points.empty()) {
        return true;
    }
    const std::optional<CoordinateXYH> misfit = MeanMisfit(points, system);
    if (!misfit) {
        return false;
    }
    system.correction.heightShift = misfit->h;
    system.correction.use = true;
    return std::isfinite(system.correction.heightShift);
}

bool SolveFourParameter(std::span<const ControlPoint> points, CCoordinateSystemParameter& system)
{
    if (points.size() < 2) {
        return SolvePlaneShift(points, system);
    }
    system.four = {};
    const std::optional<std::vector<CoordinateXYH>> converted = ConvertAll(points, system);
    if (!converted) {
        return false;
    }
    std::vector<geodesy::PlanePair> pairs;
    for (std::size_t index = 0; index < points.size(); ++index) {
        pairs.push_back(
            {{(*converted)[index].x, (*converted)[index].y}, {points[index].known.x, points[index].known.y}});
    }

    // Points that coincide fix neither rotation nor scale, but still a shift.
    const CoordinateXYH misfit = MeanMisfit(points, *converted);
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
    const std::optional<std::vector<CoordinateXYH>> converted = ConvertAll(points, system);
    if (!converted) {
        return false;
    }
    std::vector<geodesy::HeightSample> anomalies;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const ControlPoint& point = points[index];
        anomalies.push_back({{point.known.x, point.known.y}, (*converted)[index].h - point.known.h});
    }

    const auto fit = geodesy::FitHeightSurface(anomalies, shape);
    if (fit) {
        system.heightFitting = {1, fit->coefficients, fit->origin.north, fit->origin.east};
    }
    return fit && std::isfinite(fit->coefficients.front());
}

} // namespace cartoview
