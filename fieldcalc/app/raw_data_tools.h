#pragma once

#include "fieldcalc/app/conversion_result.h"

/// Rewriting the water depths of a raw measurement file (*.org). Neither result has the header line.
namespace fieldcalc {

/// Gives each record the depth of the next one, and so drops the last record.
ConversionResult CorrectWaterDepths(const QString& source, const QString& target);

/// Keeps of each depth what follows its first "*".
ConversionResult MergeRawData(const QString& source, const QString& target);

} // namespace fieldcalc
