#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// These ask the user for a file, and are true when the workspace then holds that job.
[[nodiscard]] bool ChooseNewJob(const CommandContext& context);

/// The user may choose a field software's *.PAR file instead, which is imported and changes no job.
[[nodiscard]] bool ChooseJobToOpen(const CommandContext& context);

} // namespace fieldcalc
