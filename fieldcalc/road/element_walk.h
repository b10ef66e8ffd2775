#pragma once

#include "fieldcalc/road/road_records.h"

#include <QStringList>

#include <optional>

/// The older computation of an element file. A straight of azimuth 0 continues the curve before it, a
/// spiral's parameter may make it a partial one, and a later point moves the road but not its chainage.
namespace fieldcalc {

/// The line holds an element, the start chainage or the road name. All others are passed over.
[[nodiscard]] bool IsRoadLine(const QString& line);

/// Empty when an element cannot be computed, or there is none.
[[nodiscard]] std::optional<RoadRecords> WalkElements(const QStringList& lines);

} // namespace fieldcalc
