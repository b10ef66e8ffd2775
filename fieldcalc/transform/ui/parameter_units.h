#pragma once

#include "fieldcalc/engine/ui/number_edit.h"

/// The units in which dialogs show the job's values.
namespace fieldcalc {

/// Decimal degrees in dd.mmss, cut after the seventh decimal.
[[nodiscard]] NumberUnit ProjectionAngleUnit();

/// Radians in dd.mmss and in seconds of arc.
[[nodiscard]] NumberUnit DmsRotationUnit();
[[nodiscard]] NumberUnit SecondsRotationUnit();

/// A ratio in parts per million.
[[nodiscard]] NumberUnit PpmUnit();

} // namespace fieldcalc
