#pragma once

#include "fieldcalc/road/segment.h"

#include <QString>

#include <cstddef>

namespace fieldcalc {

/// One row of a stake table, a report or a drawing's marks.
struct StakeData {
    QString name{};
    QString code{}; ///< the chainage as it is shown
    double chainage = 0;
    geodesy::NorthEast point{};
    double height = 0;  ///< 0 for road stakes
    double azimuth = 0; ///< of the centre line, in radians
};

enum class StakeMode {
    WholeChainage, ///< on multiples of the interval; a `CRoadAlignment` counts from its start all the same
    WholeInterval, ///< at whole intervals from the start
    RoundedStart   ///< on multiples of the interval, on a `CRoadAlignment` too
};

/// Where stakes are set.
struct StakeLayout {
    StakeMode mode = StakeMode::WholeChainage;
    double interval = 20;
    double offset = 0;
};

[[nodiscard]] StakeData MakeStake(const QString& name, double chainage, const Pose& pose);

/// The same, named by its number.
[[nodiscard]] StakeData NumberedStake(std::size_t number, double chainage, const Pose& pose);

/// The chainage is small enough for a double to count millimetres from it.
[[nodiscard]] bool IsStakeable(double chainage);

/// The interval is positive, and gives a road of that length a number of stakes that can be handled.
[[nodiscard]] bool IsUsableInterval(double interval, double roadLength);

/// The last multiple of the interval's whole metres at or before the chainage; below 1 m, of the interval.
[[nodiscard]] double RoundedChainage(double chainage, double interval);

} // namespace fieldcalc
