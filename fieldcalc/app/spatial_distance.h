#pragma once

#include "fieldcalc/app/conversion_result.h"
#include "fieldcalc/app/rtk_survey.h"

#include <span>

namespace fieldcalc {

/// The straight line between two points, in metres. Empty when one is no position on the ellipsoid.
[[nodiscard]] std::optional<double> ComputeSpatialDistance(const geodesy::Ellipsoid& ellipsoid, DmsPoint from,
                                                           DmsPoint to);

/// Reads the points of one side's file into `set`, in their order, or none. Refused when the file cannot be
/// read, or when a position holds more than a number: the sets pair by line, so a file with a line left
/// out would pair the wrong points. The antenna heights are not read.
ConversionResult ReadPointSet(const QString& path, std::vector<SurveyedPoint>& set);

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
