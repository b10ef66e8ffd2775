#pragma once

#include "fieldcalc/engine/parameter_sets.h"
#include "fieldcalc/engine/projections/module.h"

#include <array>

namespace fieldcalc {

/// Transverse Mercator by a series to the eighth power of the longitude: within 4 µm up to 3° from the
/// central meridian and 0.5 mm up to 6°. Points more than 90° from it are refused.
class TransverseMercator : public ProjectionModule<TransverseMercator> {
public:
    static constexpr geodesy::SetUpFlags setUpFlags{.scale = 0x100};
    static constexpr double latitudeLimit = projectionRules.latitudeLimit;

    /// More than 9° from the central meridian.
    static constexpr int distortionWarning = 0x200;

private:
    friend ProjectionModule;

    TransverseMercator(const geodesy::Ellipsoid& ellipsoid, const geodesy::Origin& origin);

    static int ForwardWarning(double longitude, double centralMeridian);

    [[nodiscard]] Projected Project(LatLon point) const;
    [[nodiscard]] Unprojected Unproject(NorthEast offset) const;

    [[nodiscard]] double MeridianArc(double latitude) const;
    [[nodiscard]] double Footpoint(double arc) const;
    [[nodiscard]] double EtaSquared(double latitude) const;

    /// At scale 1, from the equator.
    [[nodiscard]] NorthEast Series(LatLon point) const;
    [[nodiscard]] LatLon InverseSeries(double footpoint, double east) const;

    geodesy::Ellipsoid ellipsoid_;
    double arcRate_ = 0;
    std::array<double, 4> arcTerms_{};
    double originArc_ = 0;
    NorthEast reach_;
};

} // namespace fieldcalc
