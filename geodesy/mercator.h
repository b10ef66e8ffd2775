#pragma once

#include "geodesy/validation.h"

namespace geodesy {

/// Mercator's projection of the ellipsoid, in closed form. Northings count from the equator: the
/// origin's latitude is the one of true scale, and the origin's scale is not used.
class Mercator {
public:
    /// Refuses with the default `SetUpFlags`.
    [[nodiscard]] static Outcome<Mercator> Create(const Ellipsoid& ellipsoid, const Origin& origin,
                                                  const ProjectionRules& rules = {});

    /// On the equator.
    [[nodiscard]] double ScaleFactor() const { return radius_ / ellipsoid_.SemiMajorAxis(); }

    [[nodiscard]] Outcome<NorthEast> Forward(LatLon point) const;
    [[nodiscard]] Outcome<LatLon> Inverse(NorthEast point) const;

private:
    Mercator(const Ellipsoid& ellipsoid, const Origin& origin, double latitudeLimit);

    [[nodiscard]] double Northing(double latitude) const;

    Ellipsoid ellipsoid_;
    Origin origin_;
    double latitudeLimit_;
    double radius_;
    NorthEast reach_;
};

} // namespace geodesy
