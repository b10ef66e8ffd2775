#include "fieldcalc/engine/geoid/grid_interpolation.h"

#include "fieldcalc/engine/geoid/grid_file.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {
namespace {

constexpr double fullTurn = 360;
constexpr double borderTolerance = 1e-6; // degrees
constexpr double nodeTolerance = 1e-5;   // degrees
constexpr double indexGuard = 1e-6;      // steps

// Curves through values at 0, 1, 2 and so on, evaluated at t.

using Values = std::vector<double>;

double Line(const Values& y, double t)
{
    return (1 - t) * y.front() + t * y.back();
}

double Parabola(const Values& y, double t)
{
    return y[0] + t * (y[1] - y[0]) + t * (t - 1) / 2 * (y[2] - 2 * y[1] + y[0]);
}

double NaturalSpline(const Values& y, double t)
{
    const std::size_t last = y.size() - 1;
    Values factor(y.size());
    Values bend(y.size()); // the second derivatives, by the tridiagonal sweep
    for (std::size_t i = 1; i < last; ++i) {
        const double pivot = factor[i - 1] / 2 + 2;
        factor[i] = -0.5 / pivot;
        bend[i] = (3 * (y[i + 1] - 2 * y[i] + y[i - 1]) - bend[i - 1] / 2) / pivot;
    }
    for (std::size_t i = last - 1; i > 0; --i) {
        bend[i] += factor[i] * bend[i + 1];
    }

    const auto k = static_cast<std::size_t>(std::clamp(t, 0.0, static_cast<double>(last - 1)));
    const double d = t - static_cast<double>(k);
    const double slope = y[k + 1] - y[k] - bend[k] / 3 - bend[k + 1] / 6;
    return y[k] + d * (slope + d * (bend[k] / 2 + d * (bend[k + 1] - bend[k]) / 6));
}

struct Curve {
    int nodes;
    double (*at)(const Values& y, double t);
};

Curve CurveFor(GridMethod method, const GridExtent& extent)
{
    constexpr Curve spline{9, NaturalSpline};
    constexpr Curve parabola{3, Parabola};
    constexpr Curve line{2, Line};

    const int available = std::min(extent.rows, extent.cols);
    if (method == GridMethod::Spline && available >= spline.nodes) {
        return spline;
    }
    return method != GridMethod::Bilinear && available >= parabola.nodes ? parabola : line;
}

/// One direction of the grid.
struct Axis {
    int count = 0;
    double step = 0;
    int period = 0; ///< nodes round the globe; 0 for an axis that ends
};

Axis ColumnsOf(const GridExtent& extent)
{
    const double period = std::round(fullTurn / extent.lonStep);
    const bool isGlobal = extent.lonMin == 0 && extent.lonMax == fullTurn && period <= extent.cols;
    return {extent.cols, extent.lonStep, isGlobal ? static_cast<int>(period) : 0};
}

/// The nodes along one axis that a curve runs through.
struct Window {
    std::vector<int> nodes;
    double position = 0; ///< of the point, in steps from the first of them
};

/// For a point that many degrees from the axis's start.
Window WindowAt(const Axis& axis, double degrees, int size)
{
    size = std::min(size, axis.count);
    const double position = degrees / axis.step;
    const int before = (size - 1) / 2;
    const double wanted = std::trunc(position + indexGuard) - before;
    const bool wraps = axis.period > 0;
    const auto first = static_cast<int>(wraps ? wanted : std::clamp<double>(wanted, 0, axis.count - size));

    Window window{.nodes = {}, .position = position - first};
    for (int node = first; node < first + size; ++node) {
        window.nodes.push_back(wraps ? (node % axis.period + axis.period) % axis.period : node);
    }
    return window;
}

/// Moves a point that all but meets a node onto it.
void SnapToNode(Window& rows, Window& cols, const GridExtent& extent)
{
    const double row = std::round(rows.position);
    const double col = std::round(cols.position);
    if (std::hypot((rows.position - row) * extent.latStep, (cols.position - col) * extent.lonStep) <
        nodeTolerance) {
        rows.position = row;
        cols.position = col;
    }
}

GridValue Evaluate(GridFile& grid, const Curve& curve, const Window& rows, const Window& cols)
{
    Values ofRows;
    for (const int row : rows.nodes) {
        Values inRow;
        for (const int col : cols.nodes) {
            const auto node = grid.ReadNodes(row, col, 1);
            if (!node) {
                return {};
            }
            inRow.push_back(node->front());
        }
        ofRows.push_back(curve.at(inRow, cols.position));
    }
    return {GridValue::Status::Done, curve.at(ofRows, rows.position)};
}

bool IsWithin(double value, double least, double most)
{
    return value >= least - borderTolerance && value <= most + borderTolerance;
}

/// The longitude as the grid counts it. A grid across 0° or 180° is stored as 356..4 or 180..180.
std::optional<double> LongitudeInside(const GridExtent& extent, double longitude)
{
    const bool crossesSeam = extent.cols > 1 && extent.lonMax <= extent.lonMin;
    const double east = crossesSeam ? extent.lonMax + fullTurn : extent.lonMax;
    for (const double candidate : {longitude, longitude + fullTurn, longitude - fullTurn}) {
        if (IsWithin(candidate, extent.lonMin, east)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

GridValue InterpolateGrid(GridFile& grid, double latitude, double longitude, GridMethod method)
{
    if (!grid.IsOpen()) {
        return {};
    }
    const GridHeader& header = grid.Header();
    const GridExtent& extent = header.extent;
    const std::optional<double> gridLongitude = LongitudeInside(extent, longitude);
    if (!gridLongitude || !IsWithin(latitude, extent.latMin, extent.latMax)) {
        return {GridValue::Status::Outside, header.outsideValue};
    }
    if (latitude == -90) {
        return {GridValue::Status::Done, header.southPoleValue};
    }

    const Curve curve = CurveFor(method, extent);
    Window rows = WindowAt({extent.rows, extent.latStep}, extent.latMax - latitude, curve.nodes);
    Window cols = WindowAt(ColumnsOf(extent), *gridLongitude - extent.lonMin, curve.nodes);
    if (curve.at == Line) {
        SnapToNode(rows, cols, extent);
    }
    return Evaluate(grid, curve, rows, cols);
}

} // namespace fieldcalc
