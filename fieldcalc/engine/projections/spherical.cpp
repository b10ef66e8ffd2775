#include "fieldcalc/engine/projections/spherical.h"

#include "fieldcalc/engine/projections/authalic.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {
namespace {

using geodesy::Ellipsoid;
using geodesy::Origin;
using geodesy::pi;

/// How far from the origin the stereographic inverse still answers.
constexpr double stereographicArc = geodesy::Radians(179);

double Length(geodesy::NorthEast offset)
{
    return std::hypot(offset.north, offset.east);
}

} // namespace

EquidistantCylindrical::EquidistantCylindrical(const Ellipsoid& ellipsoid, const Origin& origin)
    : ProjectionModule(origin), radius_(AuthalicSphere(ellipsoid).Radius()),
      parallelRadius_(radius_ * std::cos(origin.latitude))
{
}

auto EquidistantCylindrical::Project(LatLon point) const -> Projected
{
    return {NorthEast{radius_ * point.latitude, parallelRadius_ * point.longitude}};
}

auto EquidistantCylindrical::Unproject(NorthEast offset) const -> Unprojected
{
    if (const int flags = CheckWindow(offset, {radius_ * pi / 2, parallelRadius_ * pi})) {
        return {.flags = flags};
    }
    return {LatLon{offset.north / radius_, offset.east / parallelRadius_}};
}

AzimuthalEquidistant::AzimuthalEquidistant(const Ellipsoid& ellipsoid, const Origin& origin)
    : ProjectionModule(origin), radius_(AuthalicSphere(ellipsoid).Radius()), view_(origin.latitude)
{
}

auto AzimuthalEquidistant::Project(LatLon point) const -> Projected
{
    constexpr double antipodeTolerance = 1e-14;
    const auto [north, east, up] = view_.DirectionOf(point);
    if (1 + up < antipodeTolerance && !geodesy::IsPole(origin_.latitude)) {
        return {.flags = antipodeFlag};
    }
    const double sine = std::hypot(north, east);
    const double stretch = sine == 0 ? 0 : radius_ * std::atan2(sine, up) / sine;
    return {NorthEast{stretch * north, stretch * east}};
}

auto AzimuthalEquidistant::Unproject(NorthEast offset) const -> Unprojected
{
    if (const int flags = CheckWindow(offset, {radius_ * pi, radius_ * pi})) {
        return {.flags = flags};
    }
    return {view_.PointAt(Length(offset) / radius_, offset)};
}

Orthographic::Orthographic(const Ellipsoid& ellipsoid, const Origin& origin)
    : ProjectionModule(origin), radius_(AuthalicSphere(ellipsoid).Radius()), view_(origin.latitude)
{
}

auto Orthographic::Project(LatLon point) const -> Projected
{
    const auto [north, east, up] = view_.DirectionOf(point);
    if (up < 0) {
        return {.flags = geodesy::flag::longitude};
    }
    return {NorthEast{radius_ * north, radius_ * east}};
}

auto Orthographic::Unproject(NorthEast offset) const -> Unprojected
{
    if (const int flags = CheckWindow(offset, {radius_, radius_})) {
        return {.flags = flags};
    }
    constexpr double rimTolerance = 1e-12;
    const double sine = Length(offset) / radius_;
    if (sine > 1 + rimTolerance) {
        return {.flags = outsideDiscFlag};
    }
    return {view_.PointAt(std::asin(std::min(sine, 1.0)), offset)};
}

SphericalStereographic::SphericalStereographic(const Ellipsoid& ellipsoid, const Origin& origin)
    : ProjectionModule(origin), diameter_(2 * AuthalicSphere(ellipsoid).Radius()), view_(origin.latitude)
{
    const double reach = diameter_ * std::tan(stereographicArc / 2);
    const std::optional<NorthEast> besideAntipode = Project({-origin.latitude, stereographicArc}).value;
    reach_ = {reach, besideAntipode ? besideAntipode->east : reach};
}

auto SphericalStereographic::Project(LatLon point) const -> Projected
{
    constexpr double antipodeTolerance = 1e-10;
    const auto [north, east, up] = view_.DirectionOf(point);
    if (1 + up <= antipodeTolerance) {
        return {.flags = geodesy::flag::longitude};
    }
    const double stretch = diameter_ / (1 + up);
    return {NorthEast{stretch * north, stretch * east}};
}

auto SphericalStereographic::Unproject(NorthEast offset) const -> Unprojected
{
    if (const int flags = CheckWindow(offset, reach_, northingFlag, eastingFlag)) {
        return {.flags = flags};
    }
    return {view_.PointAt(2 * std::atan(Length(offset) / diameter_), offset)};
}

} // namespace fieldcalc
