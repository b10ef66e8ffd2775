#pragma once

#include "geodesy/coordinates.h"

#include <vector>

namespace fieldcalc {

/// A test point in a projection's plane, and back from there. A refused step leaves zeros.
struct RoundTrip {
    geodesy::NorthEast projected{};
    geodesy::LatLon returned{};
};

/// Takes a fixed point through each of twelve projection modules, last the stereographic one.
[[nodiscard]] std::vector<RoundTrip> RunProjectionSelfTest();

} // namespace fieldcalc
