#include "fieldcalc/road/centre_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    const auto startOf = [this](std::size_t position) { return stretches_[position].startChainage; };
    stretches_.push_back(stretch);
    // A road's stretches mostly come in the order of their chainages.
    const auto place = std::ranges::upper_bound(byStart_, stretch.startChainage, {}, startOf);
    const auto first = static_cast<std::size_t>(place - byStart_.begin());
    byStart_.insert(place, stretches_.size() - 1);
    reach_.resize(byStart_.size());
    for (std::size_t i = first; i < byStart_.size(); ++i) {
        const double end = stretches_[byStart_[i]].EndChainage();
        reach_[i] = i == 0 ? end : std::max(reach_[i - 1], end);
    }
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

    // The foot on the likeliest stretch rules nearly all others out without a search on them.
    const auto offsetBound = [point](const Stretch& stretch) { return stretch.shape.OffsetBound(point); };
    const auto likeliest = std::ranges::min_element(stretches_, {}, offsetBound);
    const Candidate likely = LocateOn(*likeliest, point, options);

    Candidate nearest;
    for (const Stretch& stretch : stretches_) {
        if (offsetBound(stretch) > std::min(likely.gap, nearest.gap)) {
            continue;
        }
        const Candidate candidate = &stretch == &*likeliest ? likely : LocateOn(stretch, point, options);
        if (candidate.gap < nearest.gap - tieTolerance) {
            nearest = candidate;
        }
    }
    return nearest.gap < unreachable ? std::optional(nearest.station) : std::nullopt;
}

} // namespace fieldcalc
