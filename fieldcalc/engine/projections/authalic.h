#pragma once

#include "geodesy/ellipsoid.h"

#include <array>

namespace fieldcalc {

/// The sphere with the area of an ellipsoid, and the latitudes that keep every zone's area on it.
class AuthalicSphere {
public:
    explicit AuthalicSphere(const geodesy::Ellipsoid& ellipsoid);

    /// By a series that is good to 0.2 mm.
    [[nodiscard]] double Radius() const;

    /// Snyder's q: the area between the equator and the latitude, in units of pi a².
    [[nodiscard]] double ZoneArea(double latitude) const;
    [[nodiscard]] double HemisphereArea() const { return hemisphereArea_; }

    /// An area beyond the hemisphere's gives the pole.
    [[nodiscard]] double LatitudeOfZoneArea(double area) const;

    [[nodiscard]] double ToSphere(double latitude) const;
    [[nodiscard]] double FromSphere(double latitude) const;

private:
    geodesy::Ellipsoid ellipsoid_;
    double hemisphereArea_;
    std::array<double, 3> latitudeTerms_{};
};

} // namespace fieldcalc
