#pragma once

#include "geodesy/validation.h"

namespace fieldcalc {

/// What the projections of this folder share: one is only ever made from parameters that it accepts,
/// refuses points off the globe, and works with offsets from its origin.
///
/// `Derived` supplies `Project`, from a longitude counted from the central meridian to an offset, and
/// `Unproject`, the reverse. It may hide the constants, `CheckParameters` and `ForwardWarning` with its own.
template <typename Derived>
class ProjectionModule {
public:
    static constexpr geodesy::SetUpFlags setUpFlags{};
    static constexpr double latitudeLimit = geodesy::pi / 2;

    template <typename... More>
    [[nodiscard]] static geodesy::Outcome<Derived> Create(const geodesy::Ellipsoid& ellipsoid,
                                                          const geodesy::Origin& origin, More... more)
    {
        if (const int flags = CheckSetUp(ellipsoid, origin, Derived::setUpFlags, Derived::latitudeLimit) |
                              Derived::CheckParameters(origin, more...)) {
            return {.flags = flags};
        }
        return {Derived(ellipsoid, origin, more...)};
    }

    [[nodiscard]] geodesy::Outcome<geodesy::NorthEast> Forward(geodesy::LatLon point) const
    {
        if (const int flags = CheckPoint(point, Derived::latitudeLimit)) {
            return {.flags = flags};
        }
        auto outcome =
            Self().Project(geodesy::Normalised({point.latitude, point.longitude - origin_.centralMeridian}));
        if (outcome.value) {
            outcome.value = origin_.ToGrid(*outcome.value);
            outcome.flags = Derived::ForwardWarning(point.longitude, origin_.centralMeridian);
        }
        return outcome;
    }

    [[nodiscard]] geodesy::Outcome<geodesy::LatLon> Inverse(geodesy::NorthEast point) const
    {
        auto outcome = Self().Unproject(origin_.FromGrid(point));
        if (outcome.value) {
            outcome.value = geodesy::Normalised(
                {outcome.value->latitude, origin_.centralMeridian + outcome.value->longitude});
        }
        return outcome;
    }

protected:
    using LatLon = geodesy::LatLon;
    using NorthEast = geodesy::NorthEast;
    using Projected = geodesy::Outcome<NorthEast>;
    using Unprojected = geodesy::Outcome<LatLon>;

    explicit ProjectionModule(const geodesy::Origin& origin) : origin_(origin)
    {
        origin_.centralMeridian = geodesy::WrapLongitude(origin.centralMeridian);
    }

    static int CheckParameters(const geodesy::Origin&) { return 0; }

    /// Warnings go by the plain difference of the two, so they also arise across the 180° meridian.
    static int ForwardWarning(double /*longitude*/, double /*centralMeridian*/) { return 0; }

    geodesy::Origin origin_;

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

} // namespace fieldcalc
