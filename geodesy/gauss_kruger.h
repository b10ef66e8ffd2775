#pragma once

#include "geodesy/coordinates.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/origin.h"

#include <array>
#include <optional>

namespace geodesy {

/// Gauss-Krüger projection by Redfearn's series: within 0.1 mm up to 3.5° from the central meridian,
/// 0.5 mm up to 6° and 4 cm at 10°. Far outside a zone the results mean nothing, and a latitude from
/// `Inverse` may even exceed 90°.
class GaussKruger {
public:
    /// A projection height raises the surface above the ellipsoid; a negative one is ignored.
    GaussKruger(const Ellipsoid& ellipsoid, const Origin& origin, double projectionHeight = 0);

    /// Radians to metres; empty when the point cannot be projected.
    [[nodiscard]] std::optional<NorthEast> Forward(LatLon point) const;
    [[nodiscard]] std::optional<LatLon> Inverse(NorthEast point) const;

private:
    struct Parallel;

    [[nodiscard]] double RaisedAxis(double sine) const;
    [[nodiscard]] Parallel ParallelAt(double latitude) const;
    [[nodiscard]] double MeridianArc(const Parallel& parallel) const;
    [[nodiscard]] double Footpoint(double arc, double heightLatitude) const;
    [[nodiscard]] LatLon FromFootpoint(double footpoint, double east) const;

    Origin origin_;
    double axis_;
    double e2_;
    double raise_;
    double arcRate_;
    std::array<double, 4> arcTerms_;
    std::array<double, 4> footpointTerms_;
    double originArc_;
};

} // namespace geodesy
