#pragma once

#include "geodesy/coordinates.h"

namespace geodesy {

/// Where a projection is centred, and how its plane is placed and scaled there.
struct Origin {
    double latitude = 0;
    double centralMeridian = 0;
    double falseNorthing = 0;
    double falseEasting = 0;
    double scale = 1;

    /// Between coordinates counted from the origin and those with the false origin added.
    [[nodiscard]] NorthEast ToGrid(NorthEast offset) const
    {
        return {falseNorthing + offset.north, falseEasting + offset.east};
    }
    [[nodiscard]] NorthEast FromGrid(NorthEast point) const
    {
        return {point.north - falseNorthing, point.east - falseEasting};
    }

    bool operator==(const Origin&) const = default;
};

} // namespace geodesy
