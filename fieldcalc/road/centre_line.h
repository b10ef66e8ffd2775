#pragma once

#include "fieldcalc/road/segment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fieldcalc {

/// A place given by the road instead of by coordinates.
struct Station {
    double chainage = 0;
    double offset = 0;
};

/// Both bounds are included, and may come in either order.
struct ChainageRange {
    double from = 0;
    double to = 0;

    [[nodiscard]] bool Contains(double chainage, double tolerance = 0) const;
    [[nodiscard]] bool Overlaps(ChainageRange other) const;
};

/// A segment at its place along a road.
struct Stretch {
    Segment shape;
    double startChainage = 0;

    [[nodiscard]] double EndChainage() const { return startChainage + shape.Length(); }
    [[nodiscard]] double MidChainage() const { return startChainage + shape.Length() / 2; }
    [[nodiscard]] ChainageRange Range() const { return {startChainage, EndChainage()}; }
    [[nodiscard]] geodesy::NorthEast StartPoint() const { return shape.Start().point; }
    [[nodiscard]] geodesy::NorthEast EndPoint() const { return shape.End().point; }
};

struct LocateOptions {
    std::optional<ChainageRange> limit{};
    bool acrossCentres = false; ///< an arc also answers for points on the far side of its centre
};

/// Converts between stations and coordinates. Where two stretches answer equally, the one added first does.
class CentreLine {
public:
    void Add(const Stretch& stretch);

    [[nodiscard]] const std::vector<Stretch>& Stretches() const { return stretches_; }

    /// Empty more than 1 mm off the road's chainages. The azimuth is not wrapped.
    [[nodiscard]] std::optional<Pose> PointAt(Station station) const;

    /// Whether the test holds for the position in `Stretches` of any stretch whose chainages take in this
    /// one. Takes a search of the chainages, and a step per stretch that overlaps the ones before it.
    template <typename Test>
    [[nodiscard]] bool AnyAt(double chainage, Test test, double tolerance = 0) const;

    /// Of all perpendiculars from the point to the road, the shortest; empty when there is none.
    [[nodiscard]] std::optional<Station> Locate(geodesy::NorthEast point,
                                                const LocateOptions& options = {}) const;

private:
    void ExtendBlocks();

    /// Calls `visit` with the position of every reach that `isBeyond` leaves, in their order, among the
    /// nodes from `first` to `last` of a level: a block that lies beyond is passed over with all it holds.
    template <typename IsBeyond, typename Visit>
    void VisitWithin(std::size_t level, std::size_t first, std::size_t last, const IsBeyond& isBeyond,
                     const Visit& visit) const;

    /// Of the reaches, the one with the least offset bound; of several, the first.
    [[nodiscard]] std::size_t Likeliest(geodesy::NorthEast point) const;

    class Grid;

    /// The grid of the stretches as they are, made at the first search after a change and shared by
    /// copies of the line.
    class GridCache {
    public:
        GridCache() = default;
        GridCache(const GridCache& other) : grid_(other.Current()) {}
        GridCache& operator=(const GridCache& other);
        ~GridCache() = default;

        void Clear();
        [[nodiscard]] std::shared_ptr<const Grid> Get(const CentreLine& line) const;

    private:
        [[nodiscard]] std::shared_ptr<const Grid> Current() const;

        mutable std::mutex mutex_;
        mutable std::shared_ptr<const Grid> grid_;
    };

    /// The first of the stretches that take in the chainage, or the number of stretches.
    [[nodiscard]] std::size_t FirstAt(double chainage, double tolerance) const;

    /// Where each stretch lies, packed for the scan that begins every search for a point.
    struct Reach {
        geodesy::NorthEast middle;
        double halfLength = 0;

        [[nodiscard]] double SquaredDistance(geodesy::NorthEast point) const
        {
            const double north = point.north - middle.north;
            const double east = point.east - middle.east;
            return north * north + east * east;
        }

        /// No foot of the point on the stretch has a smaller offset than this. Much cheaper than a search.
        [[nodiscard]] double OffsetBound(geodesy::NorthEast point) const
        {
            return std::sqrt(SquaredDistance(point)) - halfLength - Segment::endTolerance;
        }
    };

    /// The reach of a run of stretches that follow each other, or of a run of such blocks: none of them
    /// lies beyond it.
    static constexpr std::size_t blockSize = 8;

    /// The nodes of a level: 0 holds the stretches' reaches, each higher one the blocks of the one below.
    [[nodiscard]] const std::vector<Reach>& Level(std::size_t level) const
    {
        return level == 0 ? reaches_ : blocks_[level - 1];
    }

    std::vector<Stretch> stretches_;
    std::vector<Reach> reaches_;
    std::vector<std::vector<Reach>> blocks_; ///< by level, up to one that holds them all in one block
    GridCache grid_;
    /// A stretch of negative length runs back from its start chainage.
    [[nodiscard]] static double LowEnd(const Stretch& stretch)
    {
        return std::min(stretch.startChainage, stretch.EndChainage());
    }
    [[nodiscard]] static double HighEnd(const Stretch& stretch)
    {
        return std::max(stretch.startChainage, stretch.EndChainage());
    }
    [[nodiscard]] auto LowEndAt() const
    {
        return [this](std::size_t position) { return LowEnd(stretches_[position]); };
    }

    std::vector<std::size_t> byLowEnd_; ///< positions in `stretches_`, by their lower chainage
    std::vector<double> farthestEnd_;   ///< the farthest higher chainage of `byLowEnd_` up to each place
};

template <typename Test>
bool CentreLine::AnyAt(double chainage, Test test, double tolerance) const
{
    const auto after = std::ranges::upper_bound(byLowEnd_, chainage + tolerance, {}, LowEndAt());
    for (auto i = after - byLowEnd_.begin(); i > 0 && farthestEnd_[i - 1] >= chainage - tolerance; --i) {
        const std::size_t position = byLowEnd_[i - 1];
        if (stretches_[position].Range().Contains(chainage, tolerance) && test(position)) {
            return true;
        }
    }
    return false;
}

} // namespace fieldcalc
