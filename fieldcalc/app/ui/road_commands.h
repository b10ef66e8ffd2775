#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// The two road design windows and the egg curve.
void AddRoadCommands(CommandTable& table);

} // namespace fieldcalc
