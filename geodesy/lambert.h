#pragma once

#include "geodesy/cone.h"
#include "geodesy/validation.h"

namespace geodesy {

/// Lambert's conformal conic projection of the ellipsoid, in closed form.
class Lambert {
public:
    static constexpr SetUpFlags oneParallelFlags{.axis = 0x80, .flattening = 0x100, .scale = 0x40};
    static constexpr SetUpFlags twoParallelFlags{
        .axis = 0x100, .flattening = 0x200, .originLatitude = 0, .centralMeridian = 0x80};
    static constexpr int firstParallelFlag = 0x10;
    static constexpr int secondParallelFlag = 0x20;
    static constexpr int twoParallelOriginFlag = 0x40;
    static constexpr int oppositeParallelsFlag = 0x400;
    static constexpr int equatorParallelsFlag = 0x800;

    /// EPSG method 9801: the standard parallel is the origin's, which must not be the equator.
    [[nodiscard]] static Outcome<Lambert> WithOneParallel(const Ellipsoid& ellipsoid, const Origin& origin,
                                                          const ProjectionRules& rules = {});

    /// EPSG method 9802. The origin's scale is not used, and its latitude may be the apex.
    [[nodiscard]] static Outcome<Lambert> WithTwoParallels(const Ellipsoid& ellipsoid, const Origin& origin,
                                                           StandardParallels parallels,
                                                           const ProjectionRules& rules = {});

    /// The pole opposite the apex is refused.
    [[nodiscard]] Outcome<NorthEast> Forward(LatLon point) const;
    [[nodiscard]] Outcome<LatLon> Inverse(NorthEast point) const;

private:
    Lambert(const Ellipsoid& ellipsoid, const Origin& origin);

    Ellipsoid ellipsoid_;
    Origin origin_;
    Cone cone_;
    double originTangent_;
};

} // namespace geodesy
