#pragma once

#include "fieldcalc/road/intersection_file.h"
#include "fieldcalc/road/road_files.h"
#include "fieldcalc/road/stake_data.h"

#include <span>

namespace fieldcalc {

struct JobParameter;

RoadResult AddKeyPointHtml(RoadFileSet& files, const QString& path, std::span<const StakeData> keyPoints);

/// The key points joined by lines, and likewise the intersection points. The job puts them on the globe;
/// where it cannot, nothing is added.
RoadResult AddKeyPointKml(RoadFileSet& files, const QString& path, const QString& roadName,
                          std::span<const StakeData> keyPoints,
                          std::span<const IntersectionPoint> intersections, const JobParameter& job);

} // namespace fieldcalc
