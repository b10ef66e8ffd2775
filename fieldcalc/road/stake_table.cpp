#include "fieldcalc/road/stake_table.h"

#include "fieldcalc/road/stake_order.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <algorithm>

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

/// With room for as many rows again as `room` says.
std::vector<StakeData> NumberedStakes(const RoadRecords& road, const StakeLayout& layout, std::size_t room)
{
    std::vector<StakeData> stakes;
    const auto add = [&stakes](double chainage) {
        stakes.push_back(Unplaced(QString::number(stakes.size() + 1), chainage));
    };
    const double origin = layout.mode == StakeMode::WholeInterval
                              ? road.startChainage
                              : RoundedChainage(road.startChainage, layout.interval);
    constexpr double ends = 2;
    stakes.reserve(
        static_cast<std::size_t>(std::max(0.0, (road.endChainage - origin) / layout.interval) + ends) + room);
    add(road.startChainage);
    for (int step = 1; origin + step * layout.interval <= road.endChainage; ++step) {
        add(origin + step * layout.interval);
    }
    add(road.endChainage);
    return stakes;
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

std::optional<StakeTable> MakeStakeTable(const RoadRecords& road, const StakeLayout& layout)
{
    if (!IsStakeable(road.startChainage)) {
        return std::nullopt;
    }
    std::vector<StakeData> keyPoints = KeyPointStakes(road);
    StakeTable table{NumberedStakes(road, layout, keyPoints.size()), std::move(keyPoints)};
    if (!Place(table.rows, road, layout.offset) || !Place(table.keyPoints, road, layout.offset)) {
        return std::nullopt;
    }
    table.rows.insert(table.rows.end(), table.keyPoints.begin(), table.keyPoints.end());
    SortByChainage(table.rows);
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
