#pragma once

#include "geodesy/coordinates.h"

#include <array>
#include <memory>
#include <string>

struct PJconsts;

namespace support {

/// PROJ as an outside judge, in this suite's units: radians and metres, north before east.
/// A definition or a point that PROJ refuses throws, which fails the test.
class ProjJudge {
public:
    /// For example "+proj=tmerc +ellps=krass +lon_0=117 +x_0=500000".
    explicit ProjJudge(const std::string& definition);

    /// For projections.
    [[nodiscard]] geodesy::NorthEast Forward(geodesy::LatLon point) const;
    [[nodiscard]] geodesy::LatLon Inverse(geodesy::NorthEast point) const;

    /// For "+proj=cart".
    [[nodiscard]] geodesy::CartesianPoint ToCartesian(geodesy::GeodeticPoint point) const;
    [[nodiscard]] geodesy::GeodeticPoint ToGeodetic(geodesy::CartesianPoint point) const;

    /// For any other operation or pipeline, in PROJ's own order: longitude or east first.
    using Triple = std::array<double, 3>;
    [[nodiscard]] Triple Run(Triple point) const;
    [[nodiscard]] Triple RunBackwards(Triple point) const;

private:
    std::shared_ptr<PJconsts> operation_;
};

/// In metres. Between geodetic positions it is measured on the ground, and good for short distances only.
[[nodiscard]] double Distance(geodesy::NorthEast first, geodesy::NorthEast second);
[[nodiscard]] double Distance(geodesy::LatLon first, geodesy::LatLon second);
[[nodiscard]] double Distance(geodesy::CartesianPoint first, geodesy::CartesianPoint second);

[[nodiscard]] geodesy::LatLon AtDegrees(double latitude, double longitude);

} // namespace support
