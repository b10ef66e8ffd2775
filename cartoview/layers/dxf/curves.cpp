#include "cartoview/layers/dxf/curves.h"

#include "geodesy/angles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cartoview {
namespace {

using geodesy::pi;

constexpr double fullTurn = 2 * pi;
constexpr double arcStep = 0.02;

/// No drawing program goes higher, and the work per point grows with the square of the degree.
constexpr int highestDegree = 32;

/// Counter-clockwise from start to end: above 0 and at most one turn.
double Sweep(double start, double end)
{
    using Arc = CMap_DXFArcData;
    const double sweep = Arc::NormalizeAngle(Arc::NormalizeAngle(end) - Arc::NormalizeAngle(start));

    // A file that rounds 2 pi up to a few decimals still means a whole turn.
    const double smallestSweep = end - start > pi ? 1e-4 : 1e-9;
    return sweep < smallestSweep ? fullTurn : sweep;
}

/// De Boor's algorithm for t from 0 to `spanCount`, with a knot at each whole number.
CVector SplinePoint(std::span<const CVector> controlPoints, int degree, bool periodic, double t)
{
    const int spanCount = static_cast<int>(controlPoints.size()) - degree;
    const int span = std::min(static_cast<int>(t), spanCount - 1);
    const auto knot = [&](int offset) {
        return periodic ? span + offset : std::clamp(span + offset, 0, spanCount);
    };

    std::array<CVector, highestDegree + 1> points;
    std::ranges::copy(controlPoints.subspan(span, degree + 1), points.begin());
    for (int level = 1; level <= degree; ++level) {
        for (int i = degree; i >= level; --i) {
            const double left = knot(i - degree);
            const double right = knot(i + 1 - level);
            points[i] = points[i - 1].lerp(points[i], (t - left) / (right - left));
        }
    }
    return points[degree];
}

} // namespace

double CMap_DXFArcData::NormalizeAngle(double angle)
{
    const double reduced = angle == fullTurn ? angle : std::fmod(angle, fullTurn);
    return reduced < 0 ? reduced + fullTurn : reduced;
}

CVector CMap_DXFArcData::GetPointOfParameter(double t) const
{
    return center_ + (majorAxis_ * std::cos(t) + minorAxis_ * std::sin(t));
}

std::optional<CVector> CMap_DXFArcData::GetPointOfAngle(double angle, double start, double end) const
{
    angle = NormalizeAngle(angle);
    start = NormalizeAngle(start);
    end = NormalizeAngle(end);
    const bool isOnArc = end > start ? angle >= start && angle <= end : angle >= start || angle <= end;
    if (!isOnArc) {
        return std::nullopt;
    }
    return GetPointOfParameter(
        std::atan2(majorAxis_.magnitude() * std::sin(angle), minorAxis_.magnitude() * std::cos(angle)));
}

std::vector<CVector> CMap_DXFArcData::Sample(double startParameter, double endParameter) const
{
    const double sweep = Sweep(startParameter, endParameter);
    if (std::isnan(sweep) || majorAxis_ == CVector()) {
        return {};
    }
    const double start = NormalizeAngle(startParameter);
    std::vector<CVector> points(2 + static_cast<int>(sweep / arcStep));
    for (int i = 0; i < std::ssize(points); ++i) {
        points[i] = GetPointOfParameter(start + std::min(i * arcStep, sweep));
    }
    return points;
}

namespace dxf {

std::vector<CVector> HatchEdgePoints(const DxfHatchEdgeData& edge)
{
    if (edge.defined && edge.type == DxfEdgeType::Line) {
        return {Flat(edge.start)};
    }
    if (!edge.defined || edge.type != DxfEdgeType::Arc) {
        return {};
    }
    // A clockwise arc is the mirror image of the counter-clockwise one with the same angles.
    const CMap_DXFArcData circle(edge.counterClockwise ? 1 : -1, {edge.radius, 0}, Flat(edge.center));
    std::vector<CVector> points = circle.Sample(edge.startRadians, edge.endRadians);
    if (!points.empty()) {
        points.pop_back();
    }
    return points;
}

std::vector<CVector> SampleSpline(std::span<const CVector> controlPoints, int degree, bool closed)
{
    constexpr std::ptrdiff_t pointsPerControlPoint = 15;
    constexpr double samePlace = 1e-6;
    if (degree < 1 || degree > highestDegree || std::ssize(controlPoints) <= degree) {
        return {};
    }
    const bool periodic = closed && controlPoints.front().distanceTo(controlPoints.back()) > samePlace;
    const auto spanCount = static_cast<double>(std::ssize(controlPoints) - degree);

    std::vector<CVector> points(pointsPerControlPoint * controlPoints.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(points.size() - 1);
        points[i] = SplinePoint(controlPoints, degree, periodic, share * spanCount);
    }
    return points;
}

std::vector<CVector> LineAcross(CVector base, CVector direction, const DxfExtent& extent)
{
    constexpr double tolerance = 0.0001;
    const double angle = std::fmod(direction.angle(), pi);
    if (std::abs(angle - pi / 2) < tolerance) {
        return {{base.x, extent.minY}, {base.x, extent.maxY}};
    }
    const double slope = angle < tolerance ? 0 : std::tan(angle);

    // A drawing that was never zoomed states an extent of 1e20, beside which the base would round away.
    constexpr double longestReach = 1e11;
    const auto pointAt = [&](double edge) {
        const double run = std::clamp(edge - base.x, -longestReach, longestReach);
        return base + CVector(run, slope * run);
    };
    return {pointAt(extent.minX), pointAt(extent.maxX)};
}

} // namespace dxf
} // namespace cartoview
