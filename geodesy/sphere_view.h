#pragma once

#include "geodesy/coordinates.h"

namespace geodesy {

/// The unit sphere seen from above one of its points, which is what all azimuthal projections share.
/// Longitudes are counted from the meridian of that centre.
class SphereView {
public:
    /// A unit vector in the centre's horizon system; `up` is the cosine of the arc from the centre.
    struct Direction {
        double north = 0;
        double east = 0;
        double up = 0;
    };

    explicit SphereView(double centreLatitude);

    [[nodiscard]] Direction DirectionOf(LatLon point) const;

    /// The point that lies `arc` radians from the centre, the way that `heading` of any length points.
    [[nodiscard]] LatLon PointAt(double arc, NorthEast heading) const;

private:
    double latitude_;
    double sine_;
    double cosine_;
};

} // namespace geodesy
