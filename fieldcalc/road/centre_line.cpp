#include "fieldcalc/road/centre_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace fieldcalc {
namespace {

constexpr double unreachable = std::numeric_limits<double>::infinity();
/// Gaps closer than this answer equally. Every search takes in all stretches whose offset bound comes
/// within it of the least gap, so that which of them answers never depends on the order of the search.
constexpr double tieTolerance = 1e-8;

struct Candidate {
    Station station;
    double gap = unreachable; ///< counts the overshoot, so that beside a joint the true stretch wins
};

Candidate LocateOn(const Stretch& stretch, geodesy::NorthEast point, const LocateOptions& options)
{
    if (options.limit && !options.limit->Overlaps(stretch.Range())) {
        return {};
    }
    std::optional<Foot> foot = stretch.shape.Locate(point);
    if (!foot && options.acrossCentres) {
        foot = stretch.shape.LocateAcrossCentre(point);
    }
    if (!foot) {
        return {};
    }
    const Station station{stretch.startChainage + foot->distance, foot->offset};
    if (options.limit && !options.limit->Contains(station.chainage)) {
        return {};
    }
    return {station, std::abs(foot->offset) + foot->overshoot};
}

} // namespace

bool ChainageRange::Contains(double chainage, double tolerance) const
{
    return chainage >= std::min(from, to) - tolerance && chainage <= std::max(from, to) + tolerance;
}

bool ChainageRange::Overlaps(ChainageRange other) const
{
    return Contains(other.from) || Contains(other.to) || other.Contains(from);
}

void CentreLine::Add(Stretch stretch)
{
    stretches_.push_back(stretch);
    reaches_.push_back({stretch.shape.Middle(), std::abs(stretch.shape.Length()) / 2});
    index_.Clear();
    // A road's stretches mostly come in the order of their chainages.
    const auto place = std::ranges::upper_bound(byLowEnd_, LowEnd(stretch), {}, LowEndAt());
    const auto first = static_cast<std::size_t>(place - byLowEnd_.begin());
    byLowEnd_.insert(place, stretches_.size() - 1);
    farthestEnd_.resize(byLowEnd_.size());
    for (std::size_t i = first; i < byLowEnd_.size(); ++i) {
        const double end = HighEnd(stretches_[byLowEnd_[i]]);
        farthestEnd_[i] = i == 0 ? end : std::max(farthestEnd_[i - 1], end);
    }
}

/// The reaches by the square cells of a grid that they come near. Near the road a search needs only those
/// of the point's cell: a reach that is not among them is farther from any point of the cell than `Margin`
/// beyond its half length. Those that would take in too many cells are among every cell's.
class CentreLine::Grid {
public:
    explicit Grid(std::span<const Reach> reaches)
    {
        double length = 0;
        for (const Reach& reach : reaches) {
            length += 2 * reach.halfLength;
        }
        cellSize_ = std::max(minCellSize, length / static_cast<double>(reaches.size()));
        margin_ = cellSize_ / 2;
        for (const Reach& reach : reaches) {
            const double radius = RadiusOf(reach);
            south_ = std::min(south_, reach.middle.north - radius);
            west_ = std::min(west_, reach.middle.east - radius);
        }
        south_ = std::isfinite(south_) ? south_ : 0;
        west_ = std::isfinite(west_) ? west_ : 0;
        std::vector<std::pair<std::int64_t, std::uint32_t>> cellEntries;
        for (std::uint32_t i = 0; i < reaches.size(); ++i) {
            const Reach& reach = reaches[i];
            const double radius = RadiusOf(reach);
            const std::int64_t firstRow = Row(reach.middle.north - radius);
            const std::int64_t lastRow = Row(reach.middle.north + radius);
            const std::int64_t firstColumn = Column(reach.middle.east - radius);
            const std::int64_t lastColumn = Column(reach.middle.east + radius);
            const bool beyond = lastRow == mostCellsAcross || lastColumn == mostCellsAcross;
            if (beyond || (lastRow - firstRow + 1) * (lastColumn - firstColumn + 1) > mostCellsOfReach) {
                wide_.push_back(i);
                continue;
            }
            for (std::int64_t row = firstRow; row <= lastRow; ++row) {
                for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
                    cellEntries.emplace_back(KeyOf(row, column), i);
                }
            }
        }
        std::ranges::stable_sort(cellEntries, {}, &std::pair<std::int64_t, std::uint32_t>::first);
        entries_.reserve(cellEntries.size());
        for (const auto& [key, position] : cellEntries) {
            auto [cell, added] = cells_.try_emplace(key, entries_.size(), entries_.size());
            cell->second.second = entries_.size() + 1;
            entries_.push_back(position);
        }
    }

    [[nodiscard]] double Margin() const { return margin_; }

    /// Calls `visit` with the position of every reach of the point's cell, in their order. Returns false,
    /// calling nothing, for a point beyond the grid.
    template <typename Visit>
    bool VisitNear(geodesy::NorthEast point, const Visit& visit) const
    {
        const std::int64_t row = Row(point.north);
        const std::int64_t column = Column(point.east);
        if (row < 0 || column < 0 || row >= mostCellsAcross || column >= mostCellsAcross) {
            return false;
        }
        std::span<const std::uint32_t> cell;
        if (const auto found = cells_.find(KeyOf(row, column)); found != cells_.end()) {
            cell =
                std::span(entries_).subspan(found->second.first, found->second.second - found->second.first);
        }
        auto next = cell.begin();
        auto nextWide = wide_.begin();
        while (next != cell.end() || nextWide != wide_.end()) {
            if (nextWide == wide_.end() || (next != cell.end() && *next < *nextWide)) {
                visit(*next++);
            } else {
                visit(*nextWide++);
            }
        }
        return true;
    }

private:
    static constexpr double minCellSize = 1;
    static constexpr std::int64_t mostCellsOfReach = 64;
    static constexpr std::int64_t mostCellsAcross = std::int64_t{1} << 30;
    /// More than the rounding of a reach's bounds, far less than anything that a search could tell.
    static constexpr double roundingMargin = 1e-6;

    [[nodiscard]] double RadiusOf(const Reach& reach) const
    {
        return reach.halfLength + margin_ + Segment::endTolerance + roundingMargin;
    }
    [[nodiscard]] std::int64_t Row(double north) const { return CellOf((north - south_) / cellSize_); }
    [[nodiscard]] std::int64_t Column(double east) const { return CellOf((east - west_) / cellSize_); }
    /// A place beyond the grid, or none, is a cell that no search looks at.
    [[nodiscard]] static std::int64_t CellOf(double cells)
    {
        const double cell = std::floor(cells);
        return cell >= -1 && cell < static_cast<double>(mostCellsAcross) ? static_cast<std::int64_t>(cell)
                                                                         : mostCellsAcross;
    }
    [[nodiscard]] static std::int64_t KeyOf(std::int64_t row, std::int64_t column)
    {
        return (row + 1) * (mostCellsAcross + 2) + column + 1;
    }

    double cellSize_ = minCellSize;
    double margin_ = 0;
    double south_ = unreachable;
    double west_ = unreachable;
    std::unordered_map<std::int64_t, std::pair<std::size_t, std::size_t>> cells_; ///< ranges of `entries_`
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint32_t> wide_;
};

/// The reaches in the order of their lower chainages, which along a road is also their order on the
/// ground, in runs of `blockSize` that follow each other, runs of those runs, and so on up to one block
/// of them all. A block's reach takes in all of its members'.
class CentreLine::Blocks {
public:
    static constexpr std::size_t blockSize = 8;

    Blocks(std::span<const Reach> reaches, std::span<const std::size_t> order)
        : positions_(order.begin(), order.end())
    {
        // A block also takes in the rounding of its members' sums, so that it never rules out less than
        // they do: the blocks change only how fast a search is, never what it finds.
        constexpr double roundingMargin = 1e-6;
        std::vector<Reach>& leaves = levels_.emplace_back();
        leaves.reserve(order.size());
        for (const std::size_t position : order) {
            leaves.push_back(reaches[position]);
        }
        while (levels_.back().size() > 1) {
            const std::vector<Reach>& below = levels_.back();
            std::vector<Reach> above;
            above.reserve((below.size() + blockSize - 1) / blockSize);
            for (std::size_t first = 0; first < below.size(); first += blockSize) {
                const auto members =
                    std::span(below).subspan(first, std::min(blockSize, below.size() - first));
                geodesy::NorthEast centre;
                for (const Reach& member : members) {
                    centre.north += member.middle.north / static_cast<double>(members.size());
                    centre.east += member.middle.east / static_cast<double>(members.size());
                }
                Reach reach{centre, 0};
                for (const Reach& member : members) {
                    reach.halfLength = std::max(reach.halfLength, std::sqrt(member.SquaredDistance(centre)) +
                                                                      member.halfLength);
                }
                reach.halfLength += roundingMargin;
                above.push_back(reach);
            }
            levels_.push_back(std::move(above));
        }
    }

    /// The level of the one block that holds all.
    [[nodiscard]] std::size_t Top() const { return levels_.size() - 1; }
    /// Level 0 holds the stretches' reaches, each higher one the blocks of the one below.
    [[nodiscard]] const std::vector<Reach>& Level(std::size_t level) const { return levels_[level]; }
    /// The position in `Stretches` of a reach of level 0.
    [[nodiscard]] std::size_t Position(std::size_t leaf) const { return positions_[leaf]; }

    /// The places on the level below of the members of a block of `level`, above 0: from the first to
    /// before the second.
    [[nodiscard]] std::pair<std::size_t, std::size_t> MembersOf(std::size_t level, std::size_t block) const
    {
        const std::size_t first = block * blockSize;
        return {first, std::min(levels_[level - 1].size(), first + blockSize)};
    }

    /// The reach of level 0 that a way down from the top reaches by the member of least offset bound at
    /// each level, the first of several. Its stretch is likely among the nearest to the point.
    [[nodiscard]] std::size_t Likeliest(geodesy::NorthEast point) const
    {
        std::size_t likeliest = 0;
        for (std::size_t level = Top(); level > 0; --level) {
            const std::vector<Reach>& below = Level(level - 1);
            const auto [first, last] = MembersOf(level, likeliest);
            likeliest = first;
            double leastBound = below[first].OffsetBound(point);
            for (std::size_t i = first + 1; i < last; ++i) {
                if (const double bound = below[i].OffsetBound(point); bound < leastBound) {
                    likeliest = i;
                    leastBound = bound;
                }
            }
        }
        return likeliest;
    }

private:
    std::vector<std::vector<Reach>> levels_;
    std::vector<std::size_t> positions_;
};

struct CentreLine::Index {
    explicit Index(const CentreLine& line) : grid(line.reaches_), blocks(line.reaches_, line.byLowEnd_) {}

    Grid grid;
    Blocks blocks;
};

CentreLine::IndexCache& CentreLine::IndexCache::operator=(const IndexCache& other)
{
    if (this != &other) {
        std::shared_ptr<const Index> index = other.Current();
        const std::scoped_lock lock(mutex_);
        index_ = std::move(index);
    }
    return *this;
}

void CentreLine::IndexCache::Clear()
{
    const std::scoped_lock lock(mutex_);
    index_.reset();
}

std::shared_ptr<const CentreLine::Index> CentreLine::IndexCache::Get(const CentreLine& line) const
{
    const std::scoped_lock lock(mutex_);
    if (!index_) {
        index_ = std::make_shared<const Index>(line);
    }
    return index_;
}

std::shared_ptr<const CentreLine::Index> CentreLine::IndexCache::Current() const
{
    const std::scoped_lock lock(mutex_);
    return index_;
}

std::size_t CentreLine::FirstAt(double chainage, double tolerance, ChainageHint* hint) const
{
    std::size_t first = stretches_.size();
    std::ignore = AnyAt(
        chainage,
        [&first](std::size_t position) {
            first = std::min(first, position);
            return false;
        },
        tolerance, hint);
    return first;
}

std::optional<Pose> CentreLine::PointAt(Station station, ChainageHint* hint) const
{
    for (const double tolerance : {0.0, Segment::endTolerance}) {
        if (const std::size_t position = FirstAt(station.chainage, tolerance, hint);
            position < stretches_.size()) {
            const Stretch& stretch = stretches_[position];
            return stretch.shape.At(station.chainage - stretch.startChainage, station.offset);
        }
    }
    return std::nullopt;
}

std::optional<Station> CentreLine::Locate(geodesy::NorthEast point, const LocateOptions& options) const
{
    if (stretches_.empty()) {
        return std::nullopt;
    }
    // Near the road, the point's cell of the grid holds every stretch that can have a foot nearer than the
    // margin. They are searched nearest first until the rest lie beyond the least gap, and the first of
    // the nearest in their order answers.
    struct Near {
        std::size_t position = 0;
        double bound = 0;
        std::optional<Candidate> found{};
    };
    constexpr std::size_t mostNear = 32;
    std::array<Near, mostNear> near;
    std::size_t nearCount = 0;
    const std::shared_ptr<const Index> index = index_.Get(*this);
    const Grid& grid = index->grid;
    const bool inGrid = grid.VisitNear(point, [&](std::size_t i) {
        if (nearCount < mostNear) {
            near[nearCount] = {i, reaches_[i].OffsetBound(point)};
        }
        ++nearCount; // more than fit leave the search to the blocks
    });
    if (inGrid && nearCount > 0 && nearCount <= mostNear) {
        const auto candidates = std::span(near).first(nearCount);
        std::array<Near*, mostNear> byBound;
        std::ranges::transform(candidates, byBound.begin(), [](Near& entry) { return &entry; });
        std::sort(byBound.begin(), byBound.begin() + static_cast<std::ptrdiff_t>(nearCount),
                  [](const Near* a, const Near* b) { return a->bound < b->bound; });
        double leastGap = unreachable;
        for (Near* entry : std::span(byBound).first(nearCount)) {
            if (entry->bound > leastGap + tieTolerance) {
                break;
            }
            entry->found = LocateOn(stretches_[entry->position], point, options);
            leastGap = std::min(leastGap, entry->found->gap);
        }
        if (leastGap <= grid.Margin()) {
            for (const Near& entry : candidates) {
                if (entry.found && entry.found->gap <= leastGap + tieTolerance) {
                    return entry.found->station;
                }
            }
        }
    }
    return LocateByBlocks(index->blocks, point, options);
}

std::optional<Station> CentreLine::LocateByBlocks(const Blocks& blocks, geodesy::NorthEast point,
                                                  const LocateOptions& options) const
{
    std::vector<std::pair<std::size_t, Candidate>> found;
    double leastGap = unreachable;
    const auto isOpen = [&leastGap](double bound) { return bound <= leastGap + tieTolerance; };
    const auto search = [&](std::size_t leaf) {
        const std::size_t position = blocks.Position(leaf);
        const Candidate candidate = LocateOn(stretches_[position], point, options);
        if (candidate.gap < unreachable && isOpen(candidate.gap)) {
            found.emplace_back(position, candidate);
            leastGap = std::min(leastGap, candidate.gap);
        }
    };

    // A first stretch whose foot, if it has one, rules out most of the road before the search below takes
    // up any of it.
    const std::size_t likeliest = blocks.Likeliest(point);
    search(likeliest);

    // Then every node by its offset bound, the least first: when it lies beyond the least gap so far, so
    // do all stretches not yet searched.
    struct Node {
        double bound = 0;
        std::uint32_t level = 0;
        std::uint32_t index = 0;
    };
    const auto later = [](const Node& a, const Node& b) { return a.bound > b.bound; };
    std::vector<Node> open;
    open.reserve(64); // more than most searches hold
    const auto top = static_cast<std::uint32_t>(blocks.Top());
    open.push_back({blocks.Level(top).front().OffsetBound(point), top, 0});
    while (!open.empty()) {
        std::ranges::pop_heap(open, later);
        const Node node = open.back();
        open.pop_back();
        if (!isOpen(node.bound)) {
            break;
        }
        if (node.level > 0) {
            const std::vector<Reach>& below = blocks.Level(node.level - 1);
            const auto [first, last] = blocks.MembersOf(node.level, node.index);
            for (std::size_t i = first; i < last; ++i) {
                if (const double bound = below[i].OffsetBound(point); isOpen(bound)) {
                    open.push_back({bound, node.level - 1, static_cast<std::uint32_t>(i)});
                    std::ranges::push_heap(open, later);
                }
            }
        } else if (node.index != likeliest) {
            search(node.index);
        }
    }
    std::optional<std::pair<std::size_t, Candidate>> first;
    for (const auto& entry : found) {
        if (isOpen(entry.second.gap) && (!first || entry.first < first->first)) {
            first = entry;
        }
    }
    return first ? std::optional(first->second.station) : std::nullopt;
}

std::size_t CentreLine::PlaceAfter(double chainage, ChainageHint* hint) const
{
    const auto isAfter = [this, chainage](std::size_t place) {
        return LowEnd(stretches_[byLowEnd_[place]]) > chainage;
    };
    // The place lies from `low` to `high`: every stretch before `low` is not after the chainage, and the
    // one at `high`, unless that is the end, is.
    std::size_t low = 0;
    std::size_t high = byLowEnd_.size();
    if (hint != nullptr) {
        low = std::min(hint->place, byLowEnd_.size());
        high = low;
        if (low > 0 && isAfter(low - 1)) {
            for (std::size_t step = 1; low > 0 && isAfter(low - 1); step *= 2) {
                high = low - 1;
                low = high - std::min(high, step);
            }
        } else {
            for (std::size_t step = 1; high < byLowEnd_.size() && !isAfter(high); step *= 2) {
                low = high + 1;
                high = std::min(byLowEnd_.size(), high + step);
            }
        }
    }
    const auto first = byLowEnd_.begin();
    const auto place =
        std::ranges::upper_bound(first + static_cast<std::ptrdiff_t>(low),
                                 first + static_cast<std::ptrdiff_t>(high), chainage, {}, LowEndAt()) -
        first;
    if (hint != nullptr) {
        hint->place = static_cast<std::size_t>(place);
    }
    return static_cast<std::size_t>(place);
}

} // namespace fieldcalc
