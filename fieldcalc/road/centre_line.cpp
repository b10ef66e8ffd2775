#include "fieldcalc/road/centre_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>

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

/// Takes the last reach into the last block, or into a new one.
void CentreLine::ExtendBlocks()
{
    const std::size_t block = (reaches_.size() - 1) / blockSize;
    const auto members = std::span(reaches_).subspan(block * blockSize);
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
    blocks_.resize(block + 1);
    blocks_.back() = reach;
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

    // The foot on the likeliest stretch rules nearly all others out without a search on them. Which one
    // that is changes only the time that the search takes.
    std::size_t likeliest = 0;
    double leastBound = reaches_[0].OffsetBound(point);
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        if (isBeyond(blocks_[block], leastBound)) {
            continue;
        }
        for (std::size_t i = block * blockSize; i < std::min(reaches_.size(), (block + 1) * blockSize); ++i) {
            if (!isBeyond(reaches_[i], leastBound) && reaches_[i].OffsetBound(point) < leastBound) {
                leastBound = reaches_[i].OffsetBound(point);
                likeliest = i;
            }
        }
    }
    const Candidate likely = LocateOn(stretches_[likeliest], point, options);

    Candidate nearest;
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        if (isBeyond(blocks_[block], std::min(likely.gap, nearest.gap))) {
            continue;
        }
        for (std::size_t i = block * blockSize; i < std::min(reaches_.size(), (block + 1) * blockSize); ++i) {
            if (isBeyond(reaches_[i], std::min(likely.gap, nearest.gap))) {
                continue; // its offset bound exceeds the least gap so far
            }
            const Candidate candidate = i == likeliest ? likely : LocateOn(stretches_[i], point, options);
            if (candidate.gap < nearest.gap - tieTolerance) {
                nearest = candidate;
            }
        }
    }
    return nearest.gap < unreachable ? std::optional(nearest.station) : std::nullopt;
}

} // namespace fieldcalc
