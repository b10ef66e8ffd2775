#pragma once

#include "fieldcalc/app/conversion_result.h"

namespace fieldcalc {

/// Rewrites an RTK point file of the older layout, whose angles are decimal degrees, with dd.mmss angles.
ConversionResult UpgradeRtkFile(const QString& source, const QString& target);

} // namespace fieldcalc
