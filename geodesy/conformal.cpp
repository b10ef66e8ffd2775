#include "geodesy/conformal.h"

#include "geodesy/angles.h"

#include <cmath>

namespace geodesy {

double ConformalCorrection(const Ellipsoid& ellipsoid, double latitude)
{
    const double e = ellipsoid.Eccentricity();
    return std::exp(e * std::atanh(e * std::sin(latitude)));
}

double ConformalTangent(const Ellipsoid& ellipsoid, double latitude)
{
    return std::tan(pi / 4 - latitude / 2) * ConformalCorrection(ellipsoid, latitude);
}

double LatitudeOfConformalTangent(const Ellipsoid& ellipsoid, double tangent)
{
    // Each step multiplies the error by at most e², so the earth needs six.
    constexpr int maximumSteps = 30;
    constexpr double tolerance = 1e-14;
    double latitude = pi / 2 - 2 * std::atan(tangent);
    for (int step = 0; step < maximumSteps; ++step) {
        const double previous = latitude;
        latitude = pi / 2 - 2 * std::atan(tangent / ConformalCorrection(ellipsoid, latitude));
        if (std::abs(latitude - previous) < tolerance) {
            break;
        }
    }
    return latitude;
}

} // namespace geodesy
