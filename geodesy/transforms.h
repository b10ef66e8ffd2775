#pragma once

#include "geodesy/coordinates.h"

#include <array>

/// The parameter sets that lead from one coordinate system to another. Every `Inverse` is exact.
namespace geodesy {

/// A datum shift in the coordinate-frame sense, linear in its small rotations and its scale:
/// X' = dx + (1 + scale) X + wz Y - wy Z, and so on. The scale does not multiply the rotations.
struct SevenParameters {
    double dx = 0;
    double dy = 0;
    double dz = 0;
    double wx = 0;
    double wy = 0;
    double wz = 0;
    double scale = 0; ///< the difference from 1, as a ratio

    [[nodiscard]] CartesianPoint Apply(CartesianPoint point) const;
    [[nodiscard]] CartesianPoint Inverse(CartesianPoint point) const;
};

/// A plane similarity about (0, 0). A positive rotation turns north towards east.
struct FourParameters {
    double northShift = 0;
    double eastShift = 0;
    double rotation = 0;
    double scale = 1;

    [[nodiscard]] NorthEast Apply(NorthEast point) const;
    [[nodiscard]] NorthEast Inverse(NorthEast point) const;
};

/// A plane similarity about a local origin. Besides the offset it moves that origin by -(1 - scale)²
/// times its coordinates; stored parameter sets have absorbed that.
struct PlaneCorrection {
    NorthEast offset{};
    NorthEast origin{};
    double rotation = 0;
    double scale = 1;

    [[nodiscard]] NorthEast Apply(NorthEast point) const;
    [[nodiscard]] NorthEast Inverse(NorthEast point) const;
};

/// a0 + a1 dn + a2 de + a3 dn² + a4 de² + a5 dn de, where dn and de are counted from the origin.
/// Any unit will do for the position, radians of latitude and longitude included.
struct HeightSurface {
    std::array<double, 6> coefficients{};
    NorthEast origin{};

    [[nodiscard]] double ValueAt(NorthEast point) const;
};

} // namespace geodesy
