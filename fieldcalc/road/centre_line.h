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

/// Where the last of a run of lookups by chainage found it. Chainages that mostly come in order, as a road's
/// stakes do, are then each found a step or two from the last rather than by a search of the whole road.
struct ChainageHint {
    std::size_t place = 0; ///< among the stretches by their lower chainage
};

struct LocateOptions {
    std::optional<ChainageRange> limit{};
    bool acrossCentres = false; ///< an arc also answers for points on the far side of its centre
};

/// Converts between stations and coordinates. Where several stretches answer, the one added first does: for
/// a point, the first added of those whose perpendiculars come within 1e-8 m of the shortest.
class CentreLine {
public:
    /// By value, so that a stretch of `Stretches` may be added while the list grows.
    void Add(Stretch stretch);

    [[nodiscard]] const std::vector<Stretch>& Stretches() const { return stretches_; }

    /// Empty more than 1 mm off the road's chainages. The azimuth is not wrapped.
    [[nodiscard]] std::optional<Pose> PointAt(Station station, ChainageHint* hint = nullptr) const;

    /// Whether the test holds for the position in `Stretches` of any stretch whose chainages take in this
    /// one. Takes a search of the chainages, from the hint where there is one, and a step per stretch that
    /// overlaps the ones before it.
    template <typename Test>
    [[nodiscard]] bool AnyAt(double chainage, Test test, double tolerance = 0,
                             ChainageHint* hint = nullptr) const;

    /// Of all perpendiculars from the point to the road, the shortest; empty when there is none.
    [[nodiscard]] std::optional<Station> Locate(geodesy::NorthEast point,
                                                const LocateOptions& options = {}) const;

private:
    class Grid;
    class Blocks;
    /// What a search for a point looks through.
    struct Index;

    /// The index of the stretches as they are, made at the first search after a change and shared by
    /// copies of the line.
    class IndexCache {
    public:
        IndexCache() = default;
        IndexCache(const IndexCache& other) : index_(other.Current()) {}
        IndexCache& operator=(const IndexCache& other);
        ~IndexCache() = default;

        void Clear();
        [[nodiscard]] std::shared_ptr<const Index> Get(const CentreLine& line) const;

    private:
        [[nodiscard]] std::shared_ptr<const Index> Current() const;

        mutable std::mutex mutex_;
        mutable std::shared_ptr<const Index> index_;
    };

    /// The search of `Locate` through the blocks, nearest first, which answers for any point.
    [[nodiscard]] std::optional<Station> LocateByBlocks(const Blocks& blocks, geodesy::NorthEast point,
                                                        const LocateOptions& options) const;

    /// The first of the stretches that take in the chainage, or the number of stretches.
    [[nodiscard]] std::size_t FirstAt(double chainage, double tolerance, ChainageHint* hint) const;

    /// Where each stretch lies, packed for the searches for a point.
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

    std::vector<Stretch> stretches_;
    std::vector<Reach> reaches_;
    IndexCache index_;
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

    /// The place in `byLowEnd_` of the first stretch whose lower chainage is above this one, or its end;
    /// found by steps that double from the hint's place, where there is a hint, and kept in it.
    [[nodiscard]] std::size_t PlaceAfter(double chainage, ChainageHint* hint) const;
};

template <typename Test>
bool CentreLine::AnyAt(double chainage, Test test, double tolerance, ChainageHint* hint) const
{
    for (std::size_t i = PlaceAfter(chainage + tolerance, hint);
         i > 0 && farthestEnd_[i - 1] >= chainage - tolerance; --i) {
        const std::size_t position = byLowEnd_[i - 1];
        if (stretches_[position].Range().Contains(chainage, tolerance) && test(position)) {
            return true;
        }
    }
    return false;
}

} // namespace fieldcalc
