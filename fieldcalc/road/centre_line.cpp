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

void CentreLine::Add(const Stretch& stretch)
{
    stretches_.push_back(stretch);
    reaches_.push_back({stretch.shape.Middle(), std::abs(stretch.shape.Length()) / 2});
    ExtendBlocks();
    grid_.Clear();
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

/// Takes the last reach into the last block of each level, or into a new one.
void CentreLine::ExtendBlocks()
{
    // Above the first level a block also takes in the rounding of its members' sums, so that it never
    // rules out less than they do: the blocks change only how fast a search is, never what it finds.
    constexpr double roundingMargin = 1e-6;
    for (std::size_t level = 0; level == 0 || blocks_[level - 1].size() > 1; ++level) {
        if (level == blocks_.size()) {
            blocks_.emplace_back();
        }
        const std::vector<Reach>& below = Level(level);
        const std::size_t block = (below.size() - 1) / blockSize;
        const auto members = std::span(below).subspan(block * blockSize);
        geodesy::NorthEast centre;
        for (const Reach& member : members) {
            centre.north += member.middle.north / static_cast<double>(members.size());
            centre.east += member.middle.east / static_cast<double>(members.size());
        }
        Reach reach{centre, 0};
        for (const Reach& member : members) {
            reach.halfLength =
                std::max(reach.halfLength, std::sqrt(member.SquaredDistance(centre)) + member.halfLength);
        }
        if (level > 0) {
            reach.halfLength += roundingMargin;
        }
        blocks_[level].resize(block + 1);
        blocks_[level].back() = reach;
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

CentreLine::GridCache& CentreLine::GridCache::operator=(const GridCache& other)
{
    if (this != &other) {
        std::shared_ptr<const Grid> grid = other.Current();
        const std::scoped_lock lock(mutex_);
        grid_ = std::move(grid);
    }
    return *this;
}

void CentreLine::GridCache::Clear()
{
    const std::scoped_lock lock(mutex_);
    grid_.reset();
}

std::shared_ptr<const CentreLine::Grid> CentreLine::GridCache::Get(const CentreLine& line) const
{
    const std::scoped_lock lock(mutex_);
    if (!grid_) {
        grid_ = std::make_shared<const Grid>(line.reaches_);
    }
    return grid_;
}

std::shared_ptr<const CentreLine::Grid> CentreLine::GridCache::Current() const
{
    const std::scoped_lock lock(mutex_);
    return grid_;
}

template <typename IsBeyond, typename Visit>
void CentreLine::VisitWithin(std::size_t level, std::size_t first, std::size_t last, const IsBeyond& isBeyond,
                             const Visit& visit) const
{
    const std::vector<Reach>& nodes = Level(level);
    for (std::size_t i = first; i < std::min(last, nodes.size()); ++i) {
        if (isBeyond(nodes[i])) {
            continue;
        }
        if (level == 0) {
            visit(i);
        } else {
            VisitWithin(level - 1, i * blockSize, (i + 1) * blockSize, isBeyond, visit);
        }
    }
}

std::size_t CentreLine::Likeliest(geodesy::NorthEast point) const
{
    std::size_t likeliest = 0;
    double leastBound = reaches_[0].OffsetBound(point);
    // The nearest blocks first, so that the bound soon rules out the rest of the road.
    const auto search = [&](const auto& self, std::size_t level, std::size_t block) -> void {
        const std::vector<Reach>& nodes = Level(level);
        std::array<std::pair<double, std::size_t>, blockSize> order;
        std::size_t count = 0;
        for (std::size_t i = block * blockSize; i < std::min(nodes.size(), (block + 1) * blockSize); ++i) {
            order[count++] = {nodes[i].OffsetBound(point), i};
        }
        std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count));
        for (const auto& [bound, i] : std::span(order).first(count)) {
            if (bound > leastBound) {
                break;
            }
            if (level > 0) {
                self(self, level - 1, i);
            } else if (bound < leastBound || i < likeliest) {
                leastBound = bound;
                likeliest = i;
            }
        }
    };
    search(search, blocks_.size(), 0);
    return likeliest;
}

std::size_t CentreLine::FirstAt(double chainage, double tolerance) const
{
    std::size_t first = stretches_.size();
    std::ignore = AnyAt(
        chainage,
        [&first](std::size_t position) {
            first = std::min(first, position);
            return false;
        },
        tolerance);
    return first;
}

std::optional<Pose> CentreLine::PointAt(Station station) const
{
    for (const double tolerance : {0.0, Segment::endTolerance}) {
        if (const std::size_t position = FirstAt(station.chainage, tolerance); position < stretches_.size()) {
            const Stretch& stretch = stretches_[position];
            return stretch.shape.At(station.chainage - stretch.startChainage, station.offset);
        }
    }
    return std::nullopt;
}

std::optional<Station> CentreLine::Locate(geodesy::NorthEast point, const LocateOptions& options) const
{
    constexpr double tieTolerance = 1e-8;
    if (stretches_.empty()) {
        return std::nullopt;
    }
    // A reach lies beyond `gap` when no foot in it can have a smaller offset. Squares spare most roots.
    const auto isBeyond = [point](const Reach& reach, double gap) {
        const double limit = gap + reach.halfLength + Segment::endTolerance;
        return limit < 0 || reach.SquaredDistance(point) > limit * limit;
    };

    // Near the road, the point's cell of the grid holds every stretch that can have a foot nearer than the
    // margin. They are searched nearest first until the rest lie beyond the least gap, and then taken in
    // their order.
    struct Near {
        std::size_t position = 0;
        double bound = 0;
        std::optional<Candidate> found{};
    };
    constexpr std::size_t mostNear = 32;
    std::array<Near, mostNear> near;
    std::size_t nearCount = 0;
    const std::shared_ptr<const Grid> grid = grid_.Get(*this);
    const bool inGrid = grid->VisitNear(point, [&](std::size_t i) {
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
            if (entry->bound > leastGap) {
                break;
            }
            entry->found = LocateOn(stretches_[entry->position], point, options);
            leastGap = std::min(leastGap, entry->found->gap);
        }
        if (leastGap <= grid->Margin()) {
            Candidate nearest;
            for (Near& entry : candidates) {
                if (isBeyond(reaches_[entry.position], leastGap)) {
                    continue;
                }
                if (!entry.found) {
                    entry.found = LocateOn(stretches_[entry.position], point, options);
                }
                if (entry.found->gap < nearest.gap - tieTolerance) {
                    nearest = *entry.found;
                }
            }
            return nearest.gap < unreachable ? std::optional(nearest.station) : std::nullopt;
        }
    }

    // Elsewhere the foot on the likeliest stretch rules nearly all others out without a search on them.
    // Which one that is changes only the time that the search takes.
    const std::size_t likeliest = Likeliest(point);
    const Candidate likely = LocateOn(stretches_[likeliest], point, options);
    Candidate nearest;
    // A block lies beyond when all in it do: none of its stretches can come nearer than the likeliest.
    VisitWithin(
        blocks_.size(), 0, 1, [&](const Reach& reach) { return isBeyond(reach, likely.gap); },
        [&](std::size_t i) {
            if (isBeyond(reaches_[i], std::min(likely.gap, nearest.gap))) {
                return; // its offset bound exceeds the least gap so far
            }
            const Candidate candidate = i == likeliest ? likely : LocateOn(stretches_[i], point, options);
            if (candidate.gap < nearest.gap - tieTolerance) {
                nearest = candidate;
            }
        });
    return nearest.gap < unreachable ? std::optional(nearest.station) : std::nullopt;
}

} // namespace fieldcalc
