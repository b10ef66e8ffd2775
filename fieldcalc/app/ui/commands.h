#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// The commands that need no more of the main dialog than their context.
[[nodiscard]] CommandTable StandardCommands();

} // namespace fieldcalc
