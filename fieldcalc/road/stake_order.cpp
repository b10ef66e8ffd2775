#include "fieldcalc/road/stake_order.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace fieldcalc {
namespace {

/// The exchange sort itself takes seconds on a long road, but its effect on equal keys is simple: each
/// smaller key sends the first of the equal ones that stand before it to its own place, behind the others.
/// `ties` holds the ascending positions of the equal keys, and receives them in their final order.
void OrderTies(std::span<std::size_t> ties, std::span<const double> keys)
{
    const double key = keys[ties.front()];
    for (std::size_t passed = 1; passed <= ties.size(); ++passed) {
        const std::size_t from = ties[passed - 1];
        const std::size_t to = passed < ties.size() ? ties[passed] : keys.size();
        const auto smaller = static_cast<std::size_t>(std::ranges::count_if(
            keys.subspan(from, to - from), [key](double other) { return other < key; }));
        const std::span<std::size_t> queue = ties.first(passed);
        std::ranges::rotate(queue, queue.subspan(smaller % passed).begin());
    }
}

} // namespace

void SortByChainage(std::vector<StakeData>& stakes)
{
    std::vector<double> keys(stakes.size());
    std::ranges::transform(stakes, keys.begin(), &StakeData::chainage);
    const auto keyAt = [&keys](std::size_t position) { return keys[position]; };

    std::vector<std::size_t> order(stakes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, keyAt);
    for (auto first = order.begin(); first != order.end();) {
        const auto last = std::ranges::upper_bound(first, order.end(), keyAt(*first), {}, keyAt);
        if (last - first > 1) {
            OrderTies({first, last}, keys);
        }
        first = last;
    }

    std::vector<StakeData> sorted;
    sorted.reserve(stakes.size());
    for (const std::size_t position : order) {
        sorted.push_back(std::move(stakes[position]));
    }
    stakes = std::move(sorted);
}

} // namespace fieldcalc
