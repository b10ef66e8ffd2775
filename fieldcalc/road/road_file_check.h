#pragma once

#include "fieldcalc/road/road_result.h"

#include <QStringList>

namespace fieldcalc {

enum class RoadFileKind {
    Element,      ///< *.rod
    Intersection, ///< *.ip
    UserRoad      ///< *.dy
};

/// Whether the lines make a road file of the kind: text of code page 936 without a NUL, at least one
/// element or intersection point, in each field that is read as a number either a number or nothing, and
/// in an element file one start chainage at most, above every element. Otherwise a `RoadFault::Format` fault
/// with the first line at fault; for a file without an element or point, the line after its last line of
/// text.
[[nodiscard]] RoadResult CheckRoadLines(RoadFileKind kind, const QStringList& lines, const QString& path);

} // namespace fieldcalc
