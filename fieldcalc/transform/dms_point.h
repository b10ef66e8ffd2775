#pragma once

#include "fieldcalc/engine/dms.h"
#include "geodesy/cartesian.h"

#include <cmath>
#include <optional>

namespace fieldcalc {

/// A point as users type it: latitude and longitude in dd.mmss, and the ellipsoidal height.
struct DmsPoint {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
};

/// Empty for a latitude beyond the poles, as when B and L are swapped, and on an invalid ellipsoid.
[[nodiscard]] inline std::optional<geodesy::CartesianPoint>
DmsToCartesian(const geodesy::Ellipsoid& ellipsoid, DmsPoint point)
{
    if (!ellipsoid.IsValid() || std::abs(point.latitude) > 90) {
        return std::nullopt;
    }
    return geodesy::ToCartesian(ellipsoid,
                                {DmsToRadians(point.latitude), DmsToRadians(point.longitude), point.height});
}

} // namespace fieldcalc
