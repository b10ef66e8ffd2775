#include "geodesy/ellipsoid.h"

#include <cmath>

namespace geodesy {

Ellipsoid::Ellipsoid(double semiMajorAxis, double inverseFlattening)
    : semiMajorAxis_(semiMajorAxis), flattening_(1 / inverseFlattening),
      eccentricitySquared_(flattening_ * (2 - flattening_))
{
}

bool Ellipsoid::IsValid() const
{
    return std::isfinite(semiMajorAxis_) && semiMajorAxis_ > 0 && flattening_ >= 0 && flattening_ < 1;
}

} // namespace geodesy
