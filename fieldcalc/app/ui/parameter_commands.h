#pragma once

#include "fieldcalc/app/ui/command_table.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/workspace.h"

namespace fieldcalc {

/// The commands that edit one of the job's parameter sets.
void AddParameterCommands(CommandTable& table);

/// Runs a dialog on the job and writes the job after OK. False when the dialog is cancelled.
template <typename Dialog, JobWording wording>
bool EditJob(const CommandContext& context)
{
    if (!Dialog(context.workspace.Job(), context.window).Run()) {
        return false;
    }
    WriteJobOrReport(context.workspace, wording);
    return true;
}

} // namespace fieldcalc
