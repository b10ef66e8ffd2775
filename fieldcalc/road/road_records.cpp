#include "fieldcalc/road/road_records.h"

#include <algorithm>

namespace fieldcalc {

std::optional<Pose> RoadRecords::PointAt(Station station) const
{
    const auto isOnExit = [chainage = station.chainage](const SpiralRecord& spiral) {
        return spiral.kind == SpiralKind::Exit && chainage > spiral.startChainage &&
               chainage < spiral.EndChainage();
    };
    std::optional<Pose> pose = line.PointAt(station);
    if (pose && std::ranges::any_of(spirals, isOnExit)) {
        pose->azimuth = WrapAzimuth(pose->azimuth);
    }
    return pose;
}

} // namespace fieldcalc
