#pragma once

#include "fieldcalc/transform/site_calibration.h"

namespace fieldcalc {

/// An HTML page with the parameters, a summary of the residuals and a block for each point.
[[nodiscard]] bool WriteCalibrationReport(const QString& path, const SiteCalibration& calibration);

} // namespace fieldcalc
