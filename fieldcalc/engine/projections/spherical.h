#pragma once

#include "fieldcalc/engine/projections/module.h"
#include "geodesy/sphere_view.h"

/// Projections, in closed form, of the sphere that has the ellipsoid's area. None uses the origin's scale.
namespace fieldcalc {

/// Northings count from the equator; the origin's latitude is the standard parallel.
class EquidistantCylindrical : public ProjectionModule<EquidistantCylindrical> {
    friend ProjectionModule;

    EquidistantCylindrical(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;

    double radius_;
    double parallelRadius_;
};

class AzimuthalEquidistant : public ProjectionModule<AzimuthalEquidistant> {
public:
    /// The antipode is the map's whole rim. Only a polar map can pick a place on it, by the longitude.
    static constexpr int antipodeFlag = 0x100;

private:
    friend ProjectionModule;

    AzimuthalEquidistant(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;

    double radius_;
    geodesy::SphereView view_;
};

/// A point on the far side is refused for its longitude.
class Orthographic : public ProjectionModule<Orthographic> {
public:
    static constexpr int outsideDiscFlag = 0x100;

private:
    friend ProjectionModule;

    Orthographic(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;

    double radius_;
    geodesy::SphereView view_;
};

/// The antipode is refused for its longitude.
class SphericalStereographic : public ProjectionModule<SphericalStereographic> {
public:
    static constexpr geodesy::SetUpFlags setUpFlags{.originLatitude = 0x4, .centralMeridian = 0x8};
    static constexpr int eastingFlag = 0x10;
    static constexpr int northingFlag = 0x20;

private:
    friend ProjectionModule;

    SphericalStereographic(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;

    double diameter_;
    geodesy::SphereView view_;
    NorthEast reach_;
};

} // namespace fieldcalc
