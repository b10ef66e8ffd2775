#pragma once

#include "geodesy/ellipsoid.h"
#include "geodesy/origin.h"
#include "geodesy/sphere_view.h"

#include <optional>

namespace geodesy {

/// The ellipsoid mapped conformally onto a sphere, and that stereographically onto the plane. Closed
/// form in every aspect; the origin's scale holds at the origin, also when that is a pole.
class Stereographic {
public:
    enum class Sphere {
        ConformalLatitude, ///< Snyder, Map Projections: A Working Manual, chapter 21
        Gauss,             ///< fitted at the origin: the double stereographic, EPSG method 9809
    };

    Stereographic(const Ellipsoid& ellipsoid, const Origin& origin, Sphere sphere);

    /// Empty for the antipode of the origin.
    [[nodiscard]] std::optional<NorthEast> Forward(LatLon point) const;
    [[nodiscard]] std::optional<LatLon> Inverse(NorthEast point) const;

private:
    /// The sphere's t is `factor` times the ellipsoid's to the power of `exponent`, which also
    /// multiplies longitudes.
    struct Mapping {
        double exponent;
        double factor;
        double originLatitude;
        double radius;
    };

    static Mapping ConformalLatitudeMapping(const Ellipsoid& ellipsoid, double latitude);
    static Mapping GaussMapping(const Ellipsoid& ellipsoid, double latitude);

    Ellipsoid ellipsoid_;
    Origin origin_;
    Mapping mapping_;
    SphereView view_;
    double diameter_;
};

} // namespace geodesy
