#pragma once

#include "fieldcalc/road/stake_data.h"

#include <span>
#include <vector>

namespace fieldcalc {

/// Sorts by chainage. Stakes of one chainage come out in the order that stake files have always had: that
/// of an exchange sort, which swaps each position in turn with every later stake that is smaller.
void SortByChainage(std::vector<StakeData>& stakes);

/// The positions of the chainages in the order that `SortByChainage` gives stakes of those chainages.
[[nodiscard]] std::vector<std::size_t> ChainageOrder(std::span<const double> chainages);

} // namespace fieldcalc
