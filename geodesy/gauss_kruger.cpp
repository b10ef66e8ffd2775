#include "geodesy/gauss_kruger.h"

#include "geodesy/angles.h"
#include "geodesy/series.h"
#include "geodesy/validation.h"

#include <algorithm>
#include <cmath>

namespace geodesy {
namespace {

constexpr double smallestProjectionHeight = 1e-6;

/// The raised axis depends on the latitude that the inverse is looking for.
constexpr int passesWithHeight = 5;

double ArcRate(double e2)
{
    return Polynomial(e2, 1, 3.0 / 4, 45.0 / 64, 175.0 / 256, 11025.0 / 16384);
}

std::array<double, 4> ArcTerms(double e2)
{
    return {-Polynomial(e2, 0, 3.0 / 4, 15.0 / 16, 525.0 / 512, 2205.0 / 2048) / 2,
            Polynomial(e2, 0, 0, 15.0 / 64, 105.0 / 256, 2205.0 / 4096) / 4,
            -Polynomial(e2, 0, 0, 0, 35.0 / 512, 315.0 / 2048) / 6,
            Polynomial(e2, 0, 0, 0, 0, 315.0 / 16384) / 8};
}

std::array<double, 4> FootpointTerms(double e2)
{
    return {(ArcRate(e2) - 1) / 2, -Polynomial(e2, 0, 0, 63.0 / 64, 277.0 / 128, 58239.0 / 16384) / 3,
            Polynomial(e2, 0, 0, 0, 151.0 / 128, 17121.0 / 4096) / 3,
            -Polynomial(e2, 0, 0, 0, 0, 3291.0 / 2048) / 3};
}

} // namespace

/// What the series need to know of a latitude.
struct GaussKruger::Parallel {
    double latitude;
    double sine;
    double cosine;
    double tangent;
    double axis;
    double normal; ///< the radius in the prime vertical
    double psi;    ///< that radius over the meridian's
};

GaussKruger::GaussKruger(const Ellipsoid& ellipsoid, const Origin& origin, double projectionHeight)
    : origin_(origin), axis_(ellipsoid.SemiMajorAxis()), e2_(ellipsoid.EccentricitySquared()),
      raise_(projectionHeight > smallestProjectionHeight ? projectionHeight / std::sqrt(1 - e2_) : 0),
      arcRate_(ArcRate(e2_)), arcTerms_(ArcTerms(e2_)), footpointTerms_(FootpointTerms(e2_)),
      originArc_(MeridianArc(ParallelAt(origin.latitude)))
{
}

bool GaussKruger::IsWithinReach(double distance)
{
    constexpr double unitsPerDegree = 1e10;
    return std::round(Degrees(std::abs(distance)) * unitsPerDegree) <= reachDegrees * unitsPerDegree;
}

std::optional<NorthEast> GaussKruger::Forward(LatLon point) const
{
    const double l = WrapLongitude(point.longitude - origin_.centralMeridian);
    if (!IsLatitude(point.latitude) || !IsWithinReach(l)) {
        return std::nullopt;
    }
    const Parallel parallel = ParallelAt(point.latitude);
    const double psi = parallel.psi;
    const double t2 = parallel.tangent * parallel.tangent;
    const double m = l * parallel.cosine;

    const double north3 = Polynomial(psi, -t2, 1, 4);
    const double north5 =
        Polynomial(psi, t2 * t2, -2 * t2, 1 - 32 * t2, -28 * (1 - 6 * t2), 8 * (11 - 24 * t2));
    const double north7 = Polynomial(t2, 1385, -3111, 543, -1);
    const double east3 = psi - t2;
    const double east5 = Polynomial(psi, t2 * t2, -2 * t2, 1 + 8 * t2, 4 * (1 - 6 * t2));
    const double east7 = Polynomial(t2, 61, -479, 179, -1);

    const double north = MeridianArc(parallel) - originArc_ +
                         parallel.normal * parallel.sine * l * m *
                             Polynomial(m * m, 0.5, north3 / 24, north5 / 720, north7 / 40320);
    const double east = parallel.normal * m * Polynomial(m * m, 1, east3 / 6, east5 / 120, east7 / 5040);
    return IfFinite(origin_.ToGrid({origin_.scale * north, origin_.scale * east}));
}

std::optional<LatLon> GaussKruger::Inverse(NorthEast point) const
{
    // Near the poles the series would turn an easting far out of reach into a longitude that looks near.
    if (!(MeridianDistance(point) <= inverseReach)) {
        return std::nullopt;
    }
    const NorthEast offset = origin_.FromGrid(point);
    const double arc = originArc_ + offset.north / origin_.scale;
    const int passes = raise_ == 0 ? 1 : passesWithHeight;
    LatLon result;
    for (int pass = 0; pass < passes; ++pass) {
        // The forward raised the whole ellipsoid by the height at the point's own latitude.
        const double axis = RaisedAxis(std::sin(result.latitude));
        result = FromFootpoint(Footpoint(arc, axis), offset.east / origin_.scale, axis);
    }
    // A northing beyond a pole comes out as a latitude beyond it.
    return IsLatitude(result.latitude) ? IfFinite(result) : std::nullopt;
}

double GaussKruger::MeridianDistance(LatLon point) const
{
    return std::abs(WrapLongitude(point.longitude - origin_.centralMeridian));
}

double GaussKruger::MeridianDistance(NorthEast point) const
{
    // On a sphere of the footpoint's normal radius, tan l = sinh(east / N) / cos(footpoint).
    const NorthEast offset = origin_.FromGrid(point);
    const double arc = originArc_ + offset.north / origin_.scale;
    double footpoint = Footpoint(arc, RaisedAxis(0));
    if (raise_ != 0) {
        // Near a pole the footpoint on the axis raised for the equator would lie too far from it.
        footpoint = Footpoint(arc, RaisedAxis(std::sin(footpoint)));
    }
    const Parallel parallel = ParallelAt(std::clamp(footpoint, -pi / 2, pi / 2));
    const double u = std::abs(offset.east / origin_.scale) / parallel.normal;
    return std::atan2(std::sinh(u), std::max(parallel.cosine, 0.0));
}

double GaussKruger::RaisedAxis(double sine) const
{
    return axis_ + raise_ * (1 - e2_ * sine * sine);
}

GaussKruger::Parallel GaussKruger::ParallelAt(double latitude) const
{
    const double sine = std::sin(latitude);
    return ParallelOn(latitude, sine, RaisedAxis(sine));
}

GaussKruger::Parallel GaussKruger::ParallelOn(double latitude, double sine, double axis) const
{
    const double cosine = std::cos(latitude);
    const double w2 = 1 - e2_ * sine * sine;
    return {latitude, sine, cosine, sine / cosine, axis, axis / std::sqrt(w2), w2 / (1 - e2_)};
}

double GaussKruger::MeridianArc(const Parallel& parallel) const
{
    return parallel.axis * (1 - e2_) *
           (arcRate_ * parallel.latitude + SineSeries(arcTerms_, parallel.sine, parallel.cosine));
}

double GaussKruger::Footpoint(double arc, double axis) const
{
    const double beta = arc / (axis * (1 - e2_) * arcRate_);
    const double sine = std::sin(beta);
    const auto& k = footpointTerms_;
    return beta + 2 * sine * std::cos(beta) * Polynomial(sine * sine, k[0], k[1], k[2], k[3]);
}

LatLon GaussKruger::FromFootpoint(double footpoint, double east, double axis) const
{
    const Parallel parallel = ParallelOn(footpoint, std::sin(footpoint), axis);
    const double psi = parallel.psi;
    const double t2 = parallel.tangent * parallel.tangent;
    const double t4 = t2 * t2;
    const double u = east / parallel.normal;

    const double north3 = Polynomial(psi, 12 * t2, 9 * (1 - t2), -4);
    const double north5 = Polynomial(psi, 360 * t4, 180 * (5 * t2 - 3 * t4), 15 * (15 - 98 * t2 + 15 * t4),
                                     -12 * (21 - 71 * t2), 8 * (11 - 24 * t2));
    const double north7 = Polynomial(t2, 1385, 3633, 4095, 1575);
    const double east3 = psi + 2 * t2;
    const double east5 = Polynomial(psi, 24 * t4, 72 * t2, 9 - 68 * t2, -4 * (1 - 6 * t2));
    const double east7 = Polynomial(t2, 61, 662, 1320, 720);

    const double northSeries = Polynomial(u * u, -0.5, north3 / 24, -north5 / 720, north7 / 40320);
    const double eastSeries = Polynomial(u * u, 1, -east3 / 6, east5 / 120, -east7 / 5040);
    return {footpoint + parallel.tangent * psi * u * u * northSeries,
            origin_.centralMeridian + u * eastSeries / parallel.cosine};
}

} // namespace geodesy
