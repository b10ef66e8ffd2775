#pragma once

namespace fieldcalc {

/// A row of the ellipsoid table with its size, which for the last row is the one that the user typed.
struct EllipsoidChoice {
    int row = 0;
    double semiMajorAxis = 0; ///< metres
    double inverseFlattening = 0;
};

} // namespace fieldcalc
