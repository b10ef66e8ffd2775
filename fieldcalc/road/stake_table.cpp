#include "fieldcalc/road/stake_table.h"

#include "fieldcalc/road/stake_order.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <algorithm>
#include <iterator>

namespace fieldcalc {
namespace {

/// A new curve number begins with the first key point past the start of a straight, except the last one.
void SortAndNumber(std::vector<StakeData>& keyPoints, const RoadRecords& road)
{
    constexpr double sameChainage = 0.0001;
    std::vector<double> straightStarts;
    for (const StraightRecord& straight : road.straights) {
        straightStarts.push_back(std::min(straight.startChainage, straight.EndChainage()));
    }
    std::ranges::sort(straightStarts);

    SortByChainage(keyPoints);
    std::size_t number = 0;
    double threshold = 0;
    for (StakeData& keyPoint : keyPoints) {
        if (number + 1 < straightStarts.size() && keyPoint.chainage - threshold > sameChainage) {
            threshold = straightStarts[++number];
        }
        keyPoint.name = platform::Format("{}-{}", keyPoint.name, number);
    }
}

StakeData Unplaced(const QString& name, double chainage)
{
    return {.name = name, .chainage = chainage};
}

/// The chainages of the numbered stakes, the n-th stake's at position n - 1, with room for as many again as
/// `room` says.
std::vector<double> NumberedChainages(const RoadRecords& road, const StakeLayout& layout, std::size_t room)
{
    std::vector<double> chainages;
    const double origin = layout.mode == StakeMode::WholeInterval
                              ? road.startChainage
                              : RoundedChainage(road.startChainage, layout.interval);
    constexpr double ends = 2;
    chainages.reserve(
        static_cast<std::size_t>(std::max(0.0, (road.endChainage - origin) / layout.interval) + ends) + room);
    chainages.push_back(road.startChainage);
    for (int step = 1; origin + step * layout.interval <= road.endChainage; ++step) {
        chainages.push_back(origin + step * layout.interval);
    }
    chainages.push_back(road.endChainage);
    return chainages;
}

std::vector<StakeData> KeyPointStakes(const RoadRecords& road)
{
    std::vector<StakeData> stakes;
    for (const CurveRecord& curve : road.curves) {
        stakes.push_back(Unplaced("QZ", curve.MidChainage()));
        if (curve.startsAtStraight) {
            stakes.push_back(Unplaced("ZY", curve.startChainage));
        }
        if (curve.endsAtStraight) {
            stakes.push_back(Unplaced("YZ", curve.EndChainage()));
        }
    }
    for (const SpiralRecord& spiral : road.spirals) {
        if (spiral.kind == SpiralKind::Entry) {
            stakes.push_back(Unplaced("ZH", spiral.startChainage));
            stakes.push_back(Unplaced("HY", spiral.EndChainage()));
        } else {
            stakes.push_back(Unplaced("HZ", spiral.EndChainage()));
            stakes.push_back(Unplaced("YH", spiral.startChainage));
        }
    }
    SortAndNumber(stakes, road);
    return stakes;
}

bool Place(std::vector<StakeData>& stakes, const RoadRecords& road, double offset)
{
    for (StakeData& stake : stakes) {
        const std::optional<Pose> pose = road.PointAt({stake.chainage, offset});
        if (!pose) {
            return false;
        }
        stake = MakeStake(stake.name, stake.chainage, *pose);
    }
    return true;
}

} // namespace

/// The numbered stakes are made in their places among the key points, rather than made first and sorted in
/// with them: a long road's rows are then written once, into one table, and never moved.
std::optional<StakeTable> MakeStakeTable(const RoadRecords& road, const StakeLayout& layout)
{
    if (!IsStakeable(road.startChainage)) {
        return std::nullopt;
    }
    StakeTable table{{}, KeyPointStakes(road)};
    if (!Place(table.keyPoints, road, layout.offset)) {
        return std::nullopt;
    }
    std::vector<double> chainages = NumberedChainages(road, layout, table.keyPoints.size());
    const std::size_t numbered = chainages.size();
    std::ranges::transform(table.keyPoints, std::back_inserter(chainages), &StakeData::chainage);

    const std::vector<std::size_t> order = ChainageOrder(chainages);
    table.rows.reserve(order.size());
    ChainageHint hint; // in chainage order, each stake's stretch is found from the last one's
    for (const std::size_t position : order) {
        if (position >= numbered) {
            table.rows.push_back(table.keyPoints[position - numbered]);
            continue;
        }
        const double chainage = chainages[position];
        const std::optional<Pose> pose = road.PointAt({chainage, layout.offset}, &hint);
        if (!pose) {
            return std::nullopt;
        }
        table.rows.push_back(NumberedStake(position + 1, chainage, *pose));
    }
    return table;
}

std::vector<StakeData> KeyPointTable(const RoadRecords& road)
{
    std::vector<StakeData> table;
    const auto add = [&table](const QString& label, double chainage, geodesy::NorthEast point) {
        const QString text = platform::FixedText(chainage, 4);
        table.push_back({label, text, platform::LeadingNumber(text), point});
    };
    for (const StraightRecord& straight : road.straights) {
        add("LS", straight.startChainage, straight.StartPoint());
        add("LE", straight.EndChainage(), straight.EndPoint());
    }
    for (const CurveRecord& curve : road.curves) {
        add("QZ", curve.MidChainage(), curve.shape.Middle());
    }
    for (const SpiralRecord& spiral : road.spirals) {
        if (spiral.kind == SpiralKind::Entry) {
            add("ZH", spiral.startChainage, spiral.StartPoint());
            add("HY", spiral.EndChainage(), spiral.EndPoint());
        } else {
            add("HZ", spiral.EndChainage(), spiral.EndPoint());
            add("YH", spiral.startChainage, spiral.StartPoint());
        }
    }
    SortAndNumber(table, road);
    return table;
}

} // namespace fieldcalc
