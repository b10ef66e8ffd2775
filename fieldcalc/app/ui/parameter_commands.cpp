#include "fieldcalc/app/ui/parameter_commands.h"

#include "fieldcalc/transform/ui/height_fit_param_dlg.h"

namespace fieldcalc {

void AddParameterCommands(CommandTable& table)
{
    table.AddForJob(Command::FitParameters, EditJob<CHeightFitParamDlg, JobWording::Ini>);
}

} // namespace fieldcalc
