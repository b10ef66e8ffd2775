#include "fieldcalc/engine/projections/equal_area.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {

using geodesy::Ellipsoid;
using geodesy::FlagIf;
using geodesy::Origin;
using geodesy::pi;

int Albers::CheckParameters(const Origin&, geodesy::StandardParallels parallels)
{
    const auto [first, second] = parallels;
    return FlagIf(!geodesy::IsWithin(first, pi / 2), firstParallelFlag) |
           FlagIf(!geodesy::IsWithin(second, pi / 2), secondParallelFlag) |
           FlagIf(first == 0 && second == 0, equatorParallelsFlag) |
           FlagIf(first == -second, oppositeParallelsFlag);
}

Albers::Albers(const Ellipsoid& ellipsoid, const Origin& origin, geodesy::StandardParallels parallels)
    : ProjectionModule(origin), sphere_(ellipsoid), axis_(ellipsoid.SemiMajorAxis())
{
    const double m1 = ellipsoid.ParallelRadius(parallels.first);
    const double m2 = ellipsoid.ParallelRadius(parallels.second);
    const double q1 = sphere_.ZoneArea(parallels.first);
    const double q2 = sphere_.ZoneArea(parallels.second);
    cone_.constant = parallels.AreEqual() ? std::sin(parallels.first) : (m1 * m1 - m2 * m2) / (q2 - q1);
    equatorTerm_ = m1 * m1 + cone_.constant * q1;
    cone_.originRadius = RadiusAt(origin.latitude);
}

double Albers::RadiusAt(double latitude) const
{
    return axis_ / cone_.constant *
           std::sqrt(std::max(0.0, equatorTerm_ - cone_.constant * sphere_.ZoneArea(latitude)));
}

auto Albers::Project(LatLon point) const -> Projected
{
    return {cone_.OffsetOf({RadiusAt(point.latitude), point.longitude})};
}

auto Albers::Unproject(NorthEast offset) const -> Unprojected
{
    if (const int flags = CheckWindow(offset, geodesy::defaultReach)) {
        return {.flags = flags};
    }
    const auto [radius, longitude] = cone_.PositionOf(offset);
    const double area = (equatorTerm_ - std::pow(radius * cone_.constant / axis_, 2)) / cone_.constant;
    return {LatLon{sphere_.LatitudeOfZoneArea(area), longitude}};
}

CylindricalEqualArea::CylindricalEqualArea(const Ellipsoid& ellipsoid, const Origin& origin)
    : ProjectionModule(origin), sphere_(ellipsoid),
      metresPerRadian_(ellipsoid.SemiMajorAxis() * ellipsoid.ParallelRadius(origin.latitude)),
      metresPerArea_(ellipsoid.SemiMajorAxis() / (2 * ellipsoid.ParallelRadius(origin.latitude)))
{
}

auto CylindricalEqualArea::Project(LatLon point) const -> Projected
{
    return {NorthEast{metresPerArea_ * sphere_.ZoneArea(point.latitude), metresPerRadian_ * point.longitude}};
}

auto CylindricalEqualArea::Unproject(NorthEast offset) const -> Unprojected
{
    if (const int flags =
            CheckWindow(offset, {metresPerArea_ * sphere_.HemisphereArea(), metresPerRadian_ * pi})) {
        return {.flags = flags};
    }
    return {
        LatLon{sphere_.LatitudeOfZoneArea(offset.north / metresPerArea_), offset.east / metresPerRadian_}};
}

TransverseCylindricalEqualArea::TransverseCylindricalEqualArea(const Ellipsoid& ellipsoid,
                                                               const Origin& origin)
    : ProjectionModule(origin), ellipsoid_(ellipsoid), sphere_(ellipsoid),
      meridian_(ellipsoid, {.latitude = origin.latitude, .scale = origin.scale})
{
}

double TransverseCylindricalEqualArea::HalfWidthAt(double footpoint) const
{
    // Both cosines vanish at a pole, so take their ratio a little short of it, where it no longer changes.
    constexpr double nearPole = pi / 2 - 2e-4;
    const double latitude = std::clamp(footpoint, -nearPole, nearPole);
    return ellipsoid_.SemiMajorAxis() * ellipsoid_.ParallelRadius(latitude) /
           (origin_.scale * std::cos(sphere_.ToSphere(latitude)));
}

double TransverseCylindricalEqualArea::NorthingAt(double footpoint) const
{
    return meridian_.Forward({footpoint, 0}).value_or(NorthEast{}).north;
}

int TransverseCylindricalEqualArea::ForwardWarning(double longitude, double centralMeridian)
{
    return FlagIf(std::abs(longitude - centralMeridian) >= pi / 2, farSideWarning);
}

auto TransverseCylindricalEqualArea::Project(LatLon point) const -> Projected
{
    const double latitude = sphere_.ToSphere(point.latitude);
    const double footpoint = sphere_.FromSphere(std::atan(std::tan(latitude) / std::cos(point.longitude)));
    return {NorthEast{NorthingAt(footpoint),
                      HalfWidthAt(footpoint) * std::cos(latitude) * std::sin(point.longitude)}};
}

auto TransverseCylindricalEqualArea::Unproject(NorthEast offset) const -> Unprojected
{
    const double equator = NorthingAt(0);
    const NorthEast reach{NorthingAt(pi / 2) - equator, HalfWidthAt(0)};
    if (const int flags = CheckWindow({offset.north - equator, offset.east}, reach)) {
        return {.flags = flags};
    }
    const double footpoint = meridian_.Inverse({offset.north, 0}).value_or(LatLon{}).latitude;
    const double along = sphere_.ToSphere(footpoint);
    const double across = std::asin(std::clamp(offset.east / HalfWidthAt(footpoint), -1.0, 1.0));
    return {LatLon{sphere_.FromSphere(std::asin(std::cos(across) * std::sin(along))),
                   std::atan(std::tan(across) / std::cos(along))}};
}

} // namespace fieldcalc
