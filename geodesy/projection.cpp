#include "geodesy/projection.h"

#include <type_traits>

namespace geodesy {
namespace {

template <typename Point>
std::optional<Point> PointOf(const std::optional<Point>& point)
{
    return point;
}

template <typename Point>
std::optional<Point> PointOf(const Outcome<Point>& outcome)
{
    return outcome.value ? IfFinite(*outcome.value) : std::nullopt;
}

template <typename Point, typename Method, typename Conversion>
std::optional<Point> Convert(const Method& anyMethod, Conversion conversion)
{
    return std::visit(
        [&]<typename Chosen>(const Chosen& method) -> std::optional<Point> {
            if constexpr (std::is_same_v<Chosen, std::monostate>) {
                return std::nullopt;
            } else {
                return PointOf(conversion(method));
            }
        },
        anyMethod);
}

} // namespace

Projection::Projection(const ProjectionDefinition& definition)
    : definition_(definition), method_(MethodFor(definition))
{
}

Projection::Method Projection::MethodFor(const ProjectionDefinition& definition)
{
    const auto& [kind, ellipsoid, origin, projectionHeight, parallels, rules] = definition;
    if (!ellipsoid.IsValid()) {
        return {};
    }
    const auto ifAccepted = [](const auto& outcome) {
        return outcome.value ? Method(*outcome.value) : Method();
    };
    switch (kind) {
    case ProjectionKind::GaussKruger:
        return GaussKruger(ellipsoid, origin, projectionHeight);
    case ProjectionKind::Stereographic:
        return Stereographic(ellipsoid, origin, Stereographic::Sphere::ConformalLatitude);
    case ProjectionKind::DoubleStereographic:
        return Stereographic(ellipsoid, origin, Stereographic::Sphere::Gauss);
    case ProjectionKind::Mercator:
        return ifAccepted(Mercator::Create(ellipsoid, origin, rules));
    case ProjectionKind::LambertOneParallel:
        return ifAccepted(Lambert::WithOneParallel(ellipsoid, origin, rules));
    case ProjectionKind::LambertTwoParallels:
        return ifAccepted(Lambert::WithTwoParallels(ellipsoid, origin, parallels, rules));
    }
    return {};
}

std::optional<NorthEast> Projection::Forward(LatLon point) const
{
    // Most points of most files take this way: spare them the visit.
    if (const auto* series = std::get_if<GaussKruger>(&method_)) {
        return series->Forward(point);
    }
    return Convert<NorthEast>(method_, [point](const auto& method) { return method.Forward(point); });
}

std::optional<LatLon> Projection::Inverse(NorthEast point) const
{
    return Convert<LatLon>(method_, [point](const auto& method) { return method.Inverse(point); });
}

std::optional<double> Projection::BeyondReach(LatLon point) const
{
    const auto* series = std::get_if<GaussKruger>(&method_);
    const double distance = series && IsLatitude(point.latitude) ? series->MeridianDistance(point) : 0;
    return GaussKruger::IsWithinReach(distance) ? std::nullopt : std::optional(distance);
}

std::optional<double> Projection::BeyondReach(NorthEast point) const
{
    const auto* series = std::get_if<GaussKruger>(&method_);
    if (!series || series->Inverse(point)) {
        return std::nullopt;
    }
    const double distance = series->MeridianDistance(point);
    return distance > GaussKruger::inverseReach ? std::optional(distance) : std::nullopt;
}

} // namespace geodesy
