#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace fieldcalc {

/// The global geoid model EGM96, by spherical-harmonic synthesis to degree and order 360.
class CEgm96Model {
public:
    /// Reads "EGM96" and "CORRDTOE", in any case, from a folder that ends in "/". Coefficients that
    /// they lack are 0. False, leaving no model, when a file is missing or malformed.
    [[nodiscard]] bool Load(const QString& folder);

    /// Metres above the WGS84 ellipsoid at a point in decimal degrees; empty without a model or
    /// beyond a pole.
    [[nodiscard]] std::optional<double> Undulation(double latitude, double longitude) const;

    /// From dd.mmss, read as every dd.mmss is: as it prints with ten decimals, so that a value that falls
    /// a hair short of a whole minute counts as that minute.
    [[nodiscard]] static double DmsToDegrees(double dms);

    /// Fully normalised, of one degree and order.
    struct Coefficient {
        double c = 0;
        double s = 0;
    };

private:
    std::vector<Coefficient> potential_;  ///< less the ellipsoid's normal field
    std::vector<Coefficient> correction_; ///< from height anomaly to undulation, in centimetres
};

} // namespace fieldcalc
