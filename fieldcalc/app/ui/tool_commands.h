#pragma once

#include "fieldcalc/app/network_time.h"
#include "fieldcalc/app/ui/command_table.h"

namespace fieldcalc {

/// The side tools: help, network time, power saving, the field-job report and spatial distances.
void AddToolCommands(CommandTable& table, const TimeService& timeService);

} // namespace fieldcalc
