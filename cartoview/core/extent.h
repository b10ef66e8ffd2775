#pragma once

#include "cartoview/coordinates.h"

#include <algorithm>
#include <limits>

namespace cartoview {

/// A box in survey coordinates, edges included. It starts empty and grows by what is added.
struct Extent {
    double minNorth = std::numeric_limits<double>::infinity();
    double minEast = std::numeric_limits<double>::infinity();
    double maxNorth = -std::numeric_limits<double>::infinity();
    double maxEast = -std::numeric_limits<double>::infinity();

    [[nodiscard]] bool IsEmpty() const { return !(minNorth <= maxNorth && minEast <= maxEast); }

    [[nodiscard]] bool Contains(double north, double east) const
    {
        return north >= minNorth && north <= maxNorth && east >= minEast && east <= maxEast;
    }

    [[nodiscard]] bool Intersects(const Extent& other) const
    {
        return minNorth <= other.maxNorth && other.minNorth <= maxNorth && minEast <= other.maxEast &&
               other.minEast <= maxEast;
    }

    void Add(double north, double east) { Add(Extent{north, east, north, east}); }

    void Add(const Extent& other)
    {
        minNorth = std::min(minNorth, other.minNorth);
        minEast = std::min(minEast, other.minEast);
        maxNorth = std::max(maxNorth, other.maxNorth);
        maxEast = std::max(maxEast, other.maxEast);
    }
};

[[nodiscard]] inline Coordinate CentreOf(const Extent& extent)
{
    return {(extent.minNorth + extent.maxNorth) / 2, (extent.minEast + extent.maxEast) / 2};
}

[[nodiscard]] inline RangeData ToRangeData(const Extent& extent)
{
    return {extent.minNorth, extent.maxNorth, extent.minEast, extent.maxEast};
}

} // namespace cartoview
