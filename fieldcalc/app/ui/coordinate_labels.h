#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "platform/desktop/language.h"

#include <QStringList>

namespace fieldcalc {

/// The names of a point's three coordinates when the user has chosen its type.
[[nodiscard]] QStringList CoordinateLabels(CoordinateType type, platform::Language language);

/// The same when the job has set the type. These exist in Chinese only.
[[nodiscard]] QStringList JobCoordinateLabels(CoordinateType type);

} // namespace fieldcalc
