#pragma once

namespace geodesy {

/// A reference ellipsoid with its derived constants.
class Ellipsoid {
public:
    /// The axis in metres, and 1/f such as 298.257223563.
    Ellipsoid(double semiMajorAxis, double inverseFlattening);

    [[nodiscard]] static Ellipsoid Wgs84() { return {6378137, 298.257223563}; }

    /// The axis is positive and the flattening below 1. Nothing computed on another means anything.
    [[nodiscard]] bool IsValid() const;

    [[nodiscard]] double SemiMajorAxis() const { return semiMajorAxis_; }
    [[nodiscard]] double SemiMinorAxis() const { return semiMajorAxis_ * (1 - flattening_); }
    [[nodiscard]] double Flattening() const { return flattening_; }
    [[nodiscard]] double EccentricitySquared() const { return eccentricitySquared_; }
    [[nodiscard]] double Eccentricity() const { return eccentricity_; }

    [[nodiscard]] double PrimeVerticalRadius(double latitude) const;
    [[nodiscard]] double MeridianRadius(double latitude) const;

    /// The distance from the polar axis, in units of the semi-major axis.
    [[nodiscard]] double ParallelRadius(double latitude) const;

    bool operator==(const Ellipsoid&) const = default;

private:
    double semiMajorAxis_;
    double flattening_;
    double eccentricitySquared_;
    double eccentricity_;
};

} // namespace geodesy
