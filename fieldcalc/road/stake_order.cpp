#include "fieldcalc/road/stake_order.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

namespace fieldcalc {
namespace {

/// Counts the positions marked so far below a position, in a time that grows with the logarithm of the
/// number of positions.
class MarkedPositions {
public:
    explicit MarkedPositions(std::size_t size) : tree_(size + 1) {}

    void Mark(std::size_t position)
    {
        for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) {
            ++tree_[i];
        }
    }

    [[nodiscard]] std::size_t Below(std::size_t position) const
    {
        std::size_t count = 0;
        for (std::size_t i = position; i > 0; i -= i & (~i + 1)) {
            count += tree_[i];
        }
        return count;
    }

private:
    std::vector<std::size_t> tree_;
};

/// The exchange sort itself takes seconds on a long road, but its effect on equal keys is simple: each
/// smaller key sends the first of the equal ones that stand before it to its own place, behind the others.
/// `ties` holds the ascending positions of the equal keys, and receives them in their final order;
/// `smaller` has every position of a smaller key marked.
void OrderTies(std::span<std::size_t> ties, std::size_t keyCount, const MarkedPositions& smaller)
{
    for (std::size_t passed = 1; passed <= ties.size(); ++passed) {
        const std::size_t from = ties[passed - 1];
        const std::size_t to = passed < ties.size() ? ties[passed] : keyCount;
        const std::size_t count = smaller.Below(to) - smaller.Below(from);
        const std::span<std::size_t> queue = ties.first(passed);
        std::ranges::rotate(queue, queue.subspan(count % passed).begin());
    }
}

/// The positions of the keys in the order of a stable sort. The keys mostly come in runs that are already in
/// order, as a stake table's numbered stakes and its key points do: merging neighbouring runs takes a pass
/// over the keys for each doubling of the runs, where a sort takes one for each doubling of the keys.
std::vector<std::size_t> StableOrder(std::span<const double> keys)
{
    const auto isBefore = [keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; };
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<std::size_t> runEnds;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i] < keys[i - 1]) {
            runEnds.push_back(i);
        }
    }
    runEnds.push_back(keys.size());
    // A merge keeps equal keys in their order, the first run's first, and takes a buffer only as large as the
    // shorter run.
    const auto at = [&order](std::size_t place) {
        return order.begin() + static_cast<std::ptrdiff_t>(place);
    };
    while (runEnds.size() > 1) {
        std::size_t start = 0;
        std::size_t kept = 0;
        for (std::size_t run = 0; run < runEnds.size(); run += 2) {
            const std::size_t middle = runEnds[run];
            const std::size_t end = run + 1 < runEnds.size() ? runEnds[run + 1] : middle;
            std::inplace_merge(at(start), at(middle), at(end), isBefore);
            runEnds[kept++] = end;
            start = end;
        }
        runEnds.resize(kept);
    }
    return order;
}

} // namespace

std::vector<std::size_t> ChainageOrder(std::span<const double> chainages)
{
    const auto keyAt = [chainages](std::size_t position) { return chainages[position]; };
    std::vector<std::size_t> order = StableOrder(chainages);
    MarkedPositions smaller(chainages.size());
    for (auto first = order.begin(); first != order.end();) {
        const double key = keyAt(*first);
        const auto last =
            std::find_if(first, order.end(), [&](std::size_t position) { return key < keyAt(position); });
        if (last - first > 1) {
            OrderTies({first, last}, chainages.size(), smaller);
        }
        std::for_each(first, last, [&smaller](std::size_t position) { smaller.Mark(position); });
        first = last;
    }
    return order;
}

void SortByChainage(std::vector<StakeData>& stakes)
{
    std::vector<double> chainages(stakes.size());
    std::ranges::transform(stakes, chainages.begin(), &StakeData::chainage);
    std::vector<StakeData> sorted;
    sorted.reserve(stakes.size());
    for (const std::size_t position : ChainageOrder(chainages)) {
        sorted.push_back(std::move(stakes[position]));
    }
    stakes = std::move(sorted);
}

} // namespace fieldcalc
