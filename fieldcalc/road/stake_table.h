#pragma once

#include "fieldcalc/road/road_records.h"
#include "fieldcalc/road/stake_data.h"

#include <optional>
#include <vector>

/// The stakes of the older computation. Key points carry the number of their curve, as in "ZH-1":
/// Z stands for a straight, H for a spiral, Y for an arc, and QZ is an arc's middle.
namespace fieldcalc {

struct StakeTable {
    std::vector<StakeData> rows; ///< numbered stakes and key points, by chainage; none are merged
    std::vector<StakeData> keyPoints;
};

/// The layout's interval must be usable. Empty when the road does not cover all of its chainages.
[[nodiscard]] std::optional<StakeTable> MakeStakeTable(const RoadRecords& road, const StakeLayout& layout);

/// The points that a drawing labels: both ends of each straight ("LS", "LE") and spiral, and each arc's
/// middle. Their chainages have four decimals.
[[nodiscard]] std::vector<StakeData> KeyPointTable(const RoadRecords& road);

} // namespace fieldcalc
