#include "fieldcalc/engine/geoid/grid_split.h"

#include "platform/output_file.h"

#include <cmath>

namespace fieldcalc {
namespace {

constexpr double metresPerDegree = 108000;

struct NodeRange {
    int first = 0;
    int count = 0;

    [[nodiscard]] int Last() const { return first + count - 1; }
};

/// Around a centre that many degrees along an axis; empty when the range leaves the axis.
std::optional<NodeRange> RangeAround(double degrees, double metres, double step, int nodeCount)
{
    constexpr double centreGuard = 1e-4;
    constexpr double sizeGuard = 1e-9;
    const double centre = std::floor(degrees / step + centreGuard);
    const double half = std::floor(metres / metresPerDegree / step / 2 + sizeGuard);
    if (half >= 0 && centre - half >= 0 && centre + half < nodeCount) {
        return NodeRange{static_cast<int>(centre - half), static_cast<int>(2 * half + 1)};
    }
    return std::nullopt;
}

GridExtent PartOf(const GridExtent& whole, NodeRange rows, NodeRange cols)
{
    return {.latMin = whole.latMax - rows.Last() * whole.latStep,
            .latMax = whole.latMax - rows.first * whole.latStep,
            .lonMin = whole.lonMin + cols.first * whole.lonStep,
            .lonMax = whole.lonMin + cols.Last() * whole.lonStep,
            .latStep = whole.latStep,
            .lonStep = whole.lonStep,
            .rows = rows.count,
            .cols = cols.count};
}

} // namespace

GridFault SplitGrid(const QString& source, const SplitWindow& window, const QString& target)
{
    GridFile grid(source, GridFormat::Ggf);
    if (!grid.IsOpen()) {
        return GridFault::NoGrid;
    }
    const GridExtent& whole = grid.Header().extent;
    const auto rows = RangeAround(whole.latMax - window.latitude, window.width, whole.latStep, whole.rows);
    const auto cols = RangeAround(window.longitude - whole.lonMin, window.length, whole.lonStep, whole.cols);
    if (!rows || !cols) {
        return GridFault::WindowOutside;
    }

    QByteArray bytes = EncodeGgfHeader(PartOf(whole, *rows, *cols), u"Spit Grid File");
    for (int row = rows->first; row <= rows->Last(); ++row) {
        const auto nodes = grid.ReadNodes(row, cols->first, cols->count);
        if (!nodes) {
            return GridFault::NoGrid;
        }
        bytes += EncodeNodes(*nodes);
    }
    return platform::WriteFile(target, bytes) ? GridFault::None : GridFault::Unwritable;
}

} // namespace fieldcalc
