#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// Checks for developers, which are in no menu.
void AddDiagnosticCommands(CommandTable& table);

} // namespace fieldcalc
