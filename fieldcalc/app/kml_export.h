#pragma once

#include "fieldcalc/app/conversion_result.h"

namespace fieldcalc {

/// Writes the points of a *.RTK, *.BLH or *.ORG file as placemarks. Any other kind of file has no points.
ConversionResult ExportPointsToKml(const QString& source, const QString& target);

} // namespace fieldcalc
