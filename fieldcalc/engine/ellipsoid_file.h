#pragma once

#include "fieldcalc/engine/ellipsoid_entry.h"

#include <vector>

namespace fieldcalc {

/// "ellipsoid.elp" in the program folder, which users may edit.
[[nodiscard]] QString EllipsoidFilePath();

/// The rows of that file, or the standard ones when it gives none. A missing or empty file is
/// written from the standard rows.
[[nodiscard]] std::vector<EllipsoidEntry> LoadEllipsoidTable();

} // namespace fieldcalc
