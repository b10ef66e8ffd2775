#pragma once

#include "fieldcalc/engine/projections/module.h"

namespace fieldcalc {

/// Hotine's oblique Mercator with its centre line through two points, in closed form (Snyder, Map
/// Projections: A Working Manual, chapter 9). The origin is where that line reaches the origin's
/// latitude; the central meridian is derived from the points.
class ObliqueMercator : public ProjectionModule<ObliqueMercator> {
public:
    static constexpr geodesy::SetUpFlags setUpFlags{
        .axis = 0x800, .flattening = 0x1000, .originLatitude = 0x4, .centralMeridian = 0, .scale = 0x2000};
    static constexpr int firstLatitudeFlag = 0x8;
    static constexpr int secondLatitudeFlag = 0x10;
    static constexpr int firstLongitudeFlag = 0x20;
    static constexpr int secondLongitudeFlag = 0x40;
    static constexpr int equalLatitudesFlag = 0x80;
    static constexpr int oppositeHemispheresFlag = 0x100;
    static constexpr int eastingFlag = 0x200;
    static constexpr int northingFlag = 0x400;

    /// 90° or more from the meridian on which the centre line crosses the equator.
    static constexpr int distortionWarning = 0x4000;

private:
    friend ProjectionModule;

    ObliqueMercator(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin, LatLon first,
                    LatLon second);

    static int CheckParameters(const geodesy::Origin& origin, LatLon first, LatLon second);
    static int ForwardWarning(double longitude, double centralMeridian);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;

    [[nodiscard]] double TangentPower(double latitude) const;

    geodesy::Ellipsoid ellipsoid_;
    double exponent_ = 0;       ///< Snyder's B
    double radius_ = 0;         ///< A / B
    double factor_ = 0;         ///< E
    double equatorAzimuth_ = 0; ///< of the centre line
    double originAzimuth_ = 0;
    double originDistance_ = 0; ///< along the centre line from the equator
};

} // namespace fieldcalc
