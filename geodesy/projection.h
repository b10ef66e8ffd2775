#pragma once

#include "geodesy/gauss_kruger.h"
#include "geodesy/lambert.h"
#include "geodesy/mercator.h"
#include "geodesy/stereographic.h"

#include <optional>
#include <variant>

namespace geodesy {

/// The programs number these differently in their files, so the values here mean nothing.
enum class ProjectionKind {
    GaussKruger,
    Stereographic,
    DoubleStereographic,
    Mercator,
    LambertOneParallel,
    LambertTwoParallels,
};

struct ProjectionDefinition {
    ProjectionKind kind = ProjectionKind::GaussKruger;
    Ellipsoid ellipsoid = Ellipsoid::Wgs84();
    Origin origin{};
    double projectionHeight = 0;   ///< for Gauss-Krüger only
    StandardParallels parallels{}; ///< for Lambert with two parallels only
    ProjectionRules rules{};

    bool operator==(const ProjectionDefinition&) const = default;
};

/// Any of the projections that a coordinate system can name.
class Projection {
public:
    explicit Projection(const ProjectionDefinition& definition = {});

    [[nodiscard]] const ProjectionDefinition& Definition() const { return definition_; }

    /// False when the definition was refused. Every point is then refused too.
    [[nodiscard]] bool IsValid() const { return !std::holds_alternative<std::monostate>(method_); }

    /// Empty for a refused point, and in place of a result that is not finite.
    [[nodiscard]] std::optional<NorthEast> Forward(LatLon point) const;
    [[nodiscard]] std::optional<LatLon> Inverse(NorthEast point) const;

    /// For Gauss-Krüger, the distance from the central meridian of a point beyond the reach of its
    /// series, radians. Empty within reach, and for the other kinds.
    [[nodiscard]] std::optional<double> BeyondReach(LatLon point) const;
    [[nodiscard]] std::optional<double> BeyondReach(NorthEast point) const;

private:
    using Method = std::variant<std::monostate, GaussKruger, Stereographic, Mercator, Lambert>;

    static Method MethodFor(const ProjectionDefinition& definition);

    ProjectionDefinition definition_;
    Method method_;
};

} // namespace geodesy
