#include "fieldcalc/engine/projections/transverse_mercator.h"

#include "geodesy/series.h"

#include <cmath>

namespace fieldcalc {
namespace {

using geodesy::pi;
using geodesy::Polynomial;

int WarningAt(double longitude)
{
    return geodesy::FlagIf(std::abs(longitude) > geodesy::Radians(9), TransverseMercator::distortionWarning);
}

} // namespace

TransverseMercator::TransverseMercator(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin)
    : ProjectionModule(origin), ellipsoid_(ellipsoid)
{
    const double a = ellipsoid.SemiMajorAxis();
    const double n = ellipsoid.Flattening() / (2 - ellipsoid.Flattening());
    arcRate_ = a * Polynomial(n, 1, -1, 5.0 / 4, -5.0 / 4, 81.0 / 64, -81.0 / 64);
    arcTerms_ = {-3.0 / 2 * a * Polynomial(n, 0, 1, -1, 7.0 / 8, -7.0 / 8, 55.0 / 64),
                 15.0 / 16 * a * Polynomial(n, 0, 0, 1, -1, 3.0 / 4, -3.0 / 4),
                 -35.0 / 48 * a * Polynomial(n, 0, 0, 0, 1, -1, 11.0 / 16),
                 315.0 / 512 * a * Polynomial(n, 0, 0, 0, 0, 1, -1)};
    originArc_ = MeridianArc(origin.latitude);
    reach_ = {Series({latitudeLimit, pi / 2}).north, Series({0, pi / 2}).east};
}

int TransverseMercator::ForwardWarning(double longitude, double centralMeridian)
{
    return WarningAt(geodesy::WrapLongitude(longitude) - centralMeridian);
}

auto TransverseMercator::Project(LatLon point) const -> Projected
{
    if (std::abs(point.longitude) > pi / 2) {
        return {.flags = geodesy::flag::longitude};
    }
    constexpr double onMeridian = 2e-10;
    const auto [north, east] =
        Series({point.latitude, std::abs(point.longitude) < onMeridian ? 0 : point.longitude});
    return {NorthEast{origin_.scale * (north - originArc_), origin_.scale * east}};
}

auto TransverseMercator::Unproject(NorthEast offset) const -> Unprojected
{
    // The window belongs to the series, so it lies about the equator and at scale 1.
    constexpr double onMeridian = 1e-4;
    const NorthEast reduced{originArc_ + offset.north / origin_.scale,
                            std::abs(offset.east) < onMeridian ? 0 : offset.east / origin_.scale};
    if (const int flags = CheckWindow(reduced, reach_)) {
        return {.flags = flags};
    }
    LatLon point = InverseSeries(Footpoint(reduced.north), reduced.east);
    const int warning = WarningAt(point.longitude);
    if (std::abs(point.latitude) > pi / 2) {
        point = {std::copysign(pi, point.latitude) - point.latitude, point.longitude + pi};
    }
    return {point, warning};
}

double TransverseMercator::MeridianArc(double latitude) const
{
    return arcRate_ * latitude + geodesy::SineSeries(arcTerms_, latitude);
}

double TransverseMercator::Footpoint(double arc) const
{
    constexpr int corrections = 5;
    double latitude = arc / ellipsoid_.MeridianRadius(0);
    for (int i = 0; i < corrections; ++i) {
        latitude += (arc - MeridianArc(latitude)) / ellipsoid_.MeridianRadius(latitude);
    }
    return latitude;
}

double TransverseMercator::EtaSquared(double latitude) const
{
    const double e2 = ellipsoid_.EccentricitySquared();
    return e2 / (1 - e2) * std::pow(std::cos(latitude), 2);
}

geodesy::NorthEast TransverseMercator::Series(LatLon point) const
{
    const double t2 = std::pow(std::tan(point.latitude), 2);
    const double eta = EtaSquared(point.latitude);
    const double normal = ellipsoid_.PrimeVerticalRadius(point.latitude);
    const double m = point.longitude * std::cos(point.latitude);

    const double north4 = Polynomial(eta, 5 - t2, 9, 4);
    const double north6 = Polynomial(eta, 61 - 58 * t2 + t2 * t2, 270 - 330 * t2, 445 - 680 * t2,
                                     324 - 600 * t2, 88 - 192 * t2);
    const double north8 = Polynomial(t2, 1385, -3111, 543, -1);
    const double east3 = 1 - t2 + eta;
    const double east5 = Polynomial(eta, 5 - 18 * t2 + t2 * t2, 14 - 58 * t2, 13 - 64 * t2, 4 - 24 * t2);
    const double east7 = Polynomial(t2, 61, -479, 179, -1);

    return {MeridianArc(point.latitude) +
                normal * std::sin(point.latitude) * point.longitude * m *
                    Polynomial(m * m, 0.5, north4 / 24, north6 / 720, north8 / 40320),
            normal * m * Polynomial(m * m, 1, east3 / 6, east5 / 120, east7 / 5040)};
}

geodesy::LatLon TransverseMercator::InverseSeries(double footpoint, double east) const
{
    const double t = std::tan(footpoint);
    const double t2 = t * t;
    const double t4 = t2 * t2;
    const double eta = EtaSquared(footpoint);
    const double u = east / ellipsoid_.PrimeVerticalRadius(footpoint);

    const double north4 = Polynomial(eta, 5 + 3 * t2, 1 - 9 * t2, -4);
    const double north6 = Polynomial(eta, 61 + 90 * t2 + 45 * t4, 46 - 252 * t2 - 90 * t4,
                                     -3 - 66 * t2 + 225 * t4, 100 + 84 * t2, 88 - 192 * t2);
    const double north8 = Polynomial(t2, 1385, 3633, 4095, 1575);
    const double east3 = 1 + 2 * t2 + eta;
    const double east5 = Polynomial(eta, 5 + 28 * t2 + 24 * t4, 6 + 8 * t2, -3 + 4 * t2, -4 + 24 * t2);
    const double east7 = Polynomial(t2, 61, 662, 1320, 720);

    return {footpoint -
                t * (1 + eta) * u * u * Polynomial(u * u, 0.5, -north4 / 24, north6 / 720, -north8 / 40320),
            u / std::cos(footpoint) * Polynomial(u * u, 1, -east3 / 6, east5 / 120, -east7 / 5040)};
}

} // namespace fieldcalc
