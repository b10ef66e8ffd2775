#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// The commands that work with control-point files: calibration, library editor and post-processing.
void AddSiteCommands(CommandTable& table);

} // namespace fieldcalc
