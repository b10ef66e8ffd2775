#pragma once

#include "geodesy/angles.h"
#include "geodesy/coordinates.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/origin.h"

#include <array>
#include <optional>

namespace geodesy {

/// Gauss-Krüger projection by Redfearn's series. Against an exact transverse Mercator the series hold
/// 0.1 mm up to 3.5° from the central meridian, 0.5 mm up to 6° and 1 mm up to 6.7° at every latitude:
/// tests/geodesy/gauss_reach_test.cpp measures it (0.96 mm at 6.7° and 1.02 mm at 6.75°, both at the
/// equator). Beyond that `reach` the projection refuses: forward a point whose longitude lies farther
/// from the meridian, inverse an easting that would lie there, such as 748 km at the equator and 373 km
/// at 60° before the scale factor, and a northing beyond a pole. The inverse tells the distance from an
/// easting, and reaches a little farther, so that every point that the forward takes comes back.
class GaussKruger {
public:
    /// The longitude distance from the central meridian within which the series hold 1 mm.
    static constexpr double reachDegrees = 6.7;
    static constexpr double reach = reachDegrees * (pi / 180); ///< radians

    /// Whether a distance from the central meridian, radians, lies within `reach` as a user gives it: in
    /// degrees to ten decimals. A longitude and a meridian 6.7° apart, both turned into radians, differ by
    /// some units of 1e-17 more than `reach`, and are within it.
    [[nodiscard]] static bool IsWithinReach(double distance);

    /// How far an easting may seem to lie for the inverse: beyond `reach` by some ten times the error of
    /// `MeridianDistance` there, which is 0.0001° (11.5 m at the equator).
    static constexpr double inverseReach = reach + 0.001 * (pi / 180);

    /// A projection height raises the surface above the ellipsoid; a negative one is ignored.
    GaussKruger(const Ellipsoid& ellipsoid, const Origin& origin, double projectionHeight = 0);

    /// Radians to metres; empty when the point cannot be projected or lies beyond `reach`.
    [[nodiscard]] std::optional<NorthEast> Forward(LatLon point) const;
    [[nodiscard]] std::optional<LatLon> Inverse(NorthEast point) const;

    /// How far a point lies from the central meridian in longitude, radians, 0 to pi. For a plane point
    /// it is told from the easting at its footpoint latitude, never short and at most 0.00011° long up to
    /// 6.7°, with a projection height as without: it decides which eastings `Inverse` refuses.
    [[nodiscard]] double MeridianDistance(LatLon point) const;
    [[nodiscard]] double MeridianDistance(NorthEast point) const;

private:
    struct Parallel;

    // Inline, though defined in the source that alone uses them: a point spends a third of its time here.
    [[nodiscard]] inline double RaisedAxis(double sine) const;
    [[nodiscard]] inline Parallel ParallelAt(double latitude) const;
    [[nodiscard]] inline Parallel ParallelOn(double latitude, double sine, double axis) const;
    [[nodiscard]] inline double MeridianArc(const Parallel& parallel) const;
    [[nodiscard]] double Footpoint(double arc, double axis) const;
    [[nodiscard]] LatLon FromFootpoint(double footpoint, double east, double axis) const;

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
