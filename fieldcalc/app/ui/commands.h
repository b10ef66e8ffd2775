#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

struct TimeService;

/// The commands that need no more of the main dialog than their context.
[[nodiscard]] CommandTable StandardCommands(const TimeService& timeService);

} // namespace fieldcalc
