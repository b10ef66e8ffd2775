#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/map_convert.h"

#include <cmath>
#include <cstddef>

/// Boxes of pixels in the world coordinates of a view.
namespace cartoview {

/// A pick in a shape or point layer stops at this many features.
inline constexpr std::size_t mostPicks = 21;

/// The box between any two opposite corners; empty unless both are finite.
[[nodiscard]] inline Extent ExtentBetween(const Coordinate& first, const Coordinate& second)
{
    Extent extent;
    if (std::isfinite(first.x + first.y + second.x + second.y)) {
        extent.Add(first.x, first.y);
        extent.Add(second.x, second.y);
    }
    return extent;
}

[[nodiscard]] inline Extent ExtentBetween(const CMapConvert& view, QPoint first, QPoint second)
{
    return ExtentBetween(view.ClientToWorld(first), view.ClientToWorld(second));
}

[[nodiscard]] inline Extent VisibleExtent(const CMapConvert& view)
{
    const ClientRect client = view.GetClientRect();
    return ExtentBetween(view, {client.left, client.top}, {client.right, client.bottom});
}

/// Where a pick ends once it is at least one pixel wide and high.
[[nodiscard]] inline QPoint WidenedRelease(QPoint press, QPoint release)
{
    return release + QPoint(release.x() == press.x() ? 1 : 0, release.y() == press.y() ? 1 : 0);
}

} // namespace cartoview
