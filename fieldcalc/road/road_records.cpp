#include "fieldcalc/road/road_records.h"

#include <algorithm>

namespace fieldcalc {

std::optional<Pose> RoadRecords::PointAt(Station station, ChainageHint* hint) const
{
    std::optional<Pose> pose = line.PointAt(station, hint);
    if (pose && IsOnExitSpiral(station.chainage, hint)) {
        pose->azimuth = WrapAzimuth(pose->azimuth);
    }
    return pose;
}

bool RoadRecords::IsOnExitSpiral(double chainage, ChainageHint* hint) const
{
    const std::size_t firstSpiral = straights.size() + curves.size();
    return line.AnyAt(
        chainage,
        [&](std::size_t position) {
            if (position < firstSpiral || position - firstSpiral >= spirals.size()) {
                return false;
            }
            const SpiralRecord& spiral = spirals[position - firstSpiral];
            return spiral.kind == SpiralKind::Exit && chainage > spiral.startChainage &&
                   chainage < spiral.EndChainage();
        },
        0, hint);
}

} // namespace fieldcalc
