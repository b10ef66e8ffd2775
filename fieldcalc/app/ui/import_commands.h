#pragma once

#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// The imports and conversions of point files, raw data, DC files and curve tables. None needs a job.
void AddImportCommands(CommandTable& table);

} // namespace fieldcalc
