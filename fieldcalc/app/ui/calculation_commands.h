#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// The commands that compute a parameter set from common points.
void AddCalculationCommands(CommandTable& table);

} // namespace fieldcalc
