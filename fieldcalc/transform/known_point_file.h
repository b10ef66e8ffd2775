#pragma once

#include "fieldcalc/transform/control_point_file.h"

#include <vector>

namespace fieldcalc {

/// The used control points as the field software reads them from "Control.knw".
[[nodiscard]] bool WriteKnownPointFile(const QString& path, const std::vector<ControlPoint>& points);

} // namespace fieldcalc
