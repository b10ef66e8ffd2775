#pragma once

#include "geodesy/angles.h"
#include "geodesy/coordinates.h"

#include <cmath>

namespace geodesy {

struct StandardParallels {
    double first = 0;
    double second = 0;

    [[nodiscard]] bool AreEqual() const { return std::abs(first - second) <= 1e-10; }

    bool operator==(const StandardParallels&) const = default;
};

/// A cone rolled out on the plane, which is what conic projections share. Radii are distances from
/// the apex, and like the cone constant negative when the apex lies south.
struct Cone {
    struct Position {
        double radius = 0;
        double longitude = 0; ///< from the central meridian
    };

    double constant = 0;
    double originRadius = 0;

    [[nodiscard]] NorthEast OffsetOf(Position position) const
    {
        const double angle = constant * WrapLongitude(position.longitude);
        return {originRadius - position.radius * std::cos(angle), position.radius * std::sin(angle)};
    }

    [[nodiscard]] Position PositionOf(NorthEast offset) const
    {
        const double sign = std::copysign(1.0, constant);
        const double fromApex = originRadius - offset.north;
        const double radius = std::hypot(offset.east, fromApex);
        return {sign * radius, radius == 0 ? 0 : std::atan2(sign * offset.east, sign * fromApex) / constant};
    }
};

} // namespace geodesy
