#pragma once

#include "fieldcalc/app/conversion_result.h"
#include "fieldcalc/app/rtk_survey.h"

#include <span>

namespace fieldcalc {

/// The straight line between two points, in metres. Empty when one is no position on the ellipsoid.
[[nodiscard]] std::optional<double> ComputeSpatialDistance(const geodesy::Ellipsoid& ellipsoid, DmsPoint from,
                                                           DmsPoint to);

struct PairDistance {
    SurveyedPoint from;
    SurveyedPoint to;
    double distance = 0;
};

/// Between the first points of both sets, then the second and so on, for as long as both last.
/// The list ends before a pair that has no distance.
[[nodiscard]] std::vector<PairDistance> ComputePairDistances(const geodesy::Ellipsoid& ellipsoid,
                                                             std::span<const SurveyedPoint> from,
                                                             std::span<const SurveyedPoint> to);

/// Adds a line for each pair to the result file, or none at all. A new file starts with the headings.
ConversionResult AppendDistances(const QString& path, std::span<const PairDistance> pairs);

} // namespace fieldcalc
