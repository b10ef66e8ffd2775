#pragma once

#include "geodesy/coordinates.h"
#include "geodesy/ellipsoid.h"

namespace geodesy {

[[nodiscard]] CartesianPoint ToCartesian(const Ellipsoid& ellipsoid, GeodeticPoint point);

/// Within 1e-8 m near the surface, also at the poles and on the equator. The longitude lies in -pi..pi.
[[nodiscard]] GeodeticPoint ToGeodetic(const Ellipsoid& ellipsoid, CartesianPoint point);

} // namespace geodesy
