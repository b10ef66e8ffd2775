#pragma once

#include "fieldcalc/engine/geoid/grid_file.h"

namespace fieldcalc {

struct SplitWindow {
    double latitude = 0; ///< of the centre, in decimal degrees like the longitude
    double longitude = 0;
    double length = 0; ///< metres from west to east; a degree counts as 108 km both ways
    double width = 0;  ///< metres from south to north
};

/// Copies the nodes around the one north-west of the window's centre from one GGF file into another,
/// which may be the same.
[[nodiscard]] GridFault SplitGrid(const QString& source, const SplitWindow& window, const QString& target);

} // namespace fieldcalc
