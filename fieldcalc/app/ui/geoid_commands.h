#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// The geoid dialogs and the grid conversions. None of them needs a job.
void AddGeoidCommands(CommandTable& table);

} // namespace fieldcalc
