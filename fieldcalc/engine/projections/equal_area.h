#pragma once

#include "fieldcalc/engine/projections/authalic.h"
#include "fieldcalc/engine/projections/module.h"
#include "geodesy/cone.h"
#include "geodesy/gauss_kruger.h"

/// Equal-area projections of the ellipsoid (Snyder, Map Projections: A Working Manual, chapters 10 and 14).
namespace fieldcalc {

/// Albers' conic projection, in closed form.
class Albers : public ProjectionModule<Albers> {
public:
    static constexpr int firstParallelFlag = 0x100;
    static constexpr int secondParallelFlag = 0x200;
    static constexpr int equatorParallelsFlag = 0x400;
    static constexpr int oppositeParallelsFlag = 0x800;

private:
    friend ProjectionModule;

    Albers(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin,
           geodesy::StandardParallels parallels);

    static int CheckParameters(const geodesy::Origin& origin, geodesy::StandardParallels parallels);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;
    [[nodiscard]] double RadiusAt(double latitude) const;

    AuthalicSphere sphere_;
    double axis_;
    geodesy::Cone cone_;
    double equatorTerm_ = 0; ///< Snyder's C
};

/// In closed form. Northings count from the equator; the origin's latitude is the one of true scale.
class CylindricalEqualArea : public ProjectionModule<CylindricalEqualArea> {
    friend ProjectionModule;

    CylindricalEqualArea(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;

    AuthalicSphere sphere_;
    double metresPerRadian_;
    double metresPerArea_;
};

/// Within a millimetre. The origin's scale holds along the central meridian.
class TransverseCylindricalEqualArea : public ProjectionModule<TransverseCylindricalEqualArea> {
public:
    static constexpr geodesy::SetUpFlags setUpFlags{.scale = 0x100};

    /// 90° or more from the central meridian, where the map covers its near half a second time.
    static constexpr int farSideWarning = 0x200;

private:
    friend ProjectionModule;

    TransverseCylindricalEqualArea(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin);

    static int ForwardWarning(double longitude, double centralMeridian);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;

    /// The easting of a point 90° from the central meridian, on the line that leaves it at `footpoint`.
    [[nodiscard]] double HalfWidthAt(double footpoint) const;
    [[nodiscard]] double NorthingAt(double footpoint) const;

    geodesy::Ellipsoid ellipsoid_;
    AuthalicSphere sphere_;
    geodesy::GaussKruger meridian_; ///< measures the central meridian
};

} // namespace fieldcalc
