#pragma once

#include "fieldcalc/road/intersection_file.h"
#include "fieldcalc/road/road_result.h"
#include "fieldcalc/road/stake_data.h"

#include <span>

namespace fieldcalc {

struct JobParameter;

RoadResult WriteKeyPointHtml(const QString& path, std::span<const StakeData> keyPoints);

/// The key points joined by lines, and likewise the intersection points. The job puts them on the globe.
RoadResult WriteKeyPointKml(const QString& path, const QString& roadName,
                            std::span<const StakeData> keyPoints,
                            std::span<const IntersectionPoint> intersections, const JobParameter& job);

} // namespace fieldcalc
