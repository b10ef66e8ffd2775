#pragma once

#include "fieldcalc/engine/dms.h"
#include "geodesy/cartesian.h"

#include <QString>

#include <optional>

namespace fieldcalc {

/// A point as users type it: latitude and longitude in dd.mmss, and the ellipsoidal height.
struct DmsPoint {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
};

/// As when B and L are swapped, or a plane coordinate stands in a latitude's place.
[[nodiscard]] bool IsBeyondPoles(double latitudeDms);

/// Empty for a latitude beyond the poles or an angle that is none by `FiledDmsToDegrees`, and on an
/// invalid ellipsoid.
[[nodiscard]] std::optional<geodesy::CartesianPoint> DmsToCartesian(const geodesy::Ellipsoid& ellipsoid,
                                                                    DmsPoint point);

/// Tells the user that a point's coordinates give no position, or that it lies `beyondZone` degrees from
/// the central meridian, too far for the projection.
void ReportBadPosition(const QString& caption, const QString& pointName = {},
                       std::optional<double> beyondZone = std::nullopt);

} // namespace fieldcalc
