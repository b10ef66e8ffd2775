#pragma once

#include "geodesy/ellipsoid.h"

namespace geodesy {

/// Snyder's t: the tangent of half the conformal distance from the north pole, 1 on the equator.
[[nodiscard]] double ConformalTangent(const Ellipsoid& ellipsoid, double latitude);

[[nodiscard]] double LatitudeOfConformalTangent(const Ellipsoid& ellipsoid, double tangent);

/// The part of t that is due to the flattening: t = tan(pi/4 - latitude/2) times this.
[[nodiscard]] double ConformalCorrection(const Ellipsoid& ellipsoid, double latitude);

} // namespace geodesy
