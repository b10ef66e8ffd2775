#pragma once

#include "fieldcalc/engine/job_parameter.h"

#include <QString>

namespace fieldcalc {

/// "Oct 15 2009" becomes "20091015". An unknown month counts as January.
[[nodiscard]] QString FormatBuildDate(const QString& date = buildDate);

} // namespace fieldcalc
