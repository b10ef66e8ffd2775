#pragma once

#include "cartoview/coordinate_transform.h"
#include "cartoview/core/layer_source.h"
#include "cartoview/layers/zone_reach.h"

namespace cartoview {

/// Converts between survey coordinates and degrees, x the latitude and y the longitude, without a datum
/// shift. A point that the projection refuses becomes NaN.
class DegreeConvert {
public:
    /// On WGS84, until it is told the survey system.
    DegreeConvert();

    void SetSurveySystem(const SurveySystem& system);

    [[nodiscard]] Coordinate ToSurvey(const Coordinate& degrees) const;
    [[nodiscard]] Coordinate ToDegrees(const Coordinate& survey) const;

    /// What of the survey system's plane the conversion places.
    [[nodiscard]] ZoneReach Reach() const { return ZoneReach(transform_); }

private:
    CCoordinateTransform transform_;
};

} // namespace cartoview
