#include "fieldcalc/engine/projections/authalic.h"

#include "geodesy/angles.h"
#include "geodesy/series.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {

using geodesy::Polynomial;

AuthalicSphere::AuthalicSphere(const geodesy::Ellipsoid& ellipsoid)
    : ellipsoid_(ellipsoid), hemisphereArea_(ZoneArea(geodesy::pi / 2))
{
    const double e2 = ellipsoid.EccentricitySquared();
    latitudeTerms_ = {Polynomial(e2, 0, 1.0 / 3, 31.0 / 180, 517.0 / 5040),
                      Polynomial(e2, 0, 0, 23.0 / 360, 251.0 / 3780), Polynomial(e2, 0, 0, 0, 761.0 / 45360)};
}

double AuthalicSphere::Radius() const
{
    return ellipsoid_.SemiMajorAxis() *
           Polynomial(ellipsoid_.EccentricitySquared(), 1, -1.0 / 6, -17.0 / 360, -67.0 / 3024);
}

double AuthalicSphere::ZoneArea(double latitude) const
{
    const double e = ellipsoid_.Eccentricity();
    const double e2 = ellipsoid_.EccentricitySquared();
    const double sine = std::sin(latitude);
    return (1 - e2) * (sine / (1 - e2 * sine * sine) + std::atanh(e * sine) / e);
}

double AuthalicSphere::LatitudeOfZoneArea(double area) const
{
    const double sine = std::clamp(area / hemisphereArea_, -1.0, 1.0);
    const double latitude = std::asin(sine) + geodesy::SineSeries(latitudeTerms_, std::asin(sine));

    // The series is good to 2 mm. One Newton step removes that, except where the area stops growing.
    constexpr double nearPole = 1e-3;
    if (std::cos(latitude) < nearPole) {
        return latitude;
    }
    const double growth = 2 * ellipsoid_.ParallelRadius(latitude) * ellipsoid_.MeridianRadius(latitude) /
                          ellipsoid_.SemiMajorAxis();
    return latitude + (area - ZoneArea(latitude)) / growth;
}

double AuthalicSphere::ToSphere(double latitude) const
{
    return std::asin(std::clamp(ZoneArea(latitude) / hemisphereArea_, -1.0, 1.0));
}

double AuthalicSphere::FromSphere(double latitude) const
{
    return LatitudeOfZoneArea(hemisphereArea_ * std::sin(latitude));
}

} // namespace fieldcalc
