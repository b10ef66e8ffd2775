#include "geodesy/ellipsoid.h"

#include <cmath>

namespace geodesy {

Ellipsoid::Ellipsoid(double semiMajorAxis, double inverseFlattening)
    : semiMajorAxis_(semiMajorAxis), flattening_(1 / inverseFlattening),
      eccentricitySquared_(flattening_ * (2 - flattening_)), eccentricity_(std::sqrt(eccentricitySquared_))
{
}

bool Ellipsoid::IsValid() const
{
    return std::isfinite(semiMajorAxis_) && semiMajorAxis_ > 0 && flattening_ >= 0 && flattening_ < 1;
}

double Ellipsoid::PrimeVerticalRadius(double latitude) const
{
    const double sine = std::sin(latitude);
    return semiMajorAxis_ / std::sqrt(1 - eccentricitySquared_ * sine * sine);
}

double Ellipsoid::MeridianRadius(double latitude) const
{
    const double sine = std::sin(latitude);
    return PrimeVerticalRadius(latitude) * (1 - eccentricitySquared_) /
           (1 - eccentricitySquared_ * sine * sine);
}

double Ellipsoid::ParallelRadius(double latitude) const
{
    return PrimeVerticalRadius(latitude) * std::cos(latitude) / semiMajorAxis_;
}

} // namespace geodesy
