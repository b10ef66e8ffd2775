#pragma once

#include "fieldcalc/road/road_element.h"
#include "fieldcalc/road/stake_data.h"

#include <optional>
#include <span>
#include <vector>

namespace fieldcalc {

/// The stakes of chained elements, in the order of travel: each element's start, the numbered stakes at
/// the layout's (usable) interval, "QZ" in an arc that has a numbered stake after its middle, and "ZD".
/// Empty when the chainages are too large to count intervals in.
[[nodiscard]] std::optional<std::vector<StakeData>> AlignmentStakes(std::span<const CRoadElement> elements,
                                                                    const StakeLayout& layout);

} // namespace fieldcalc
