#include "fieldcalc/app/ui/calculation_commands.h"

#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/transform/ui/four_param_calc_dlg.h"
#include "fieldcalc/transform/ui/height_fit_calc_dlgs.h"
#include "fieldcalc/transform/ui/height_fitting_dlg.h"
#include "fieldcalc/transform/ui/one_point_calc_dlgs.h"
#include "fieldcalc/transform/ui/seven_param_calc_dlg.h"

namespace fieldcalc {
namespace {

template <typename Dialog>
void RunOnWorkspace(const CommandContext& context)
{
    Dialog(context.workspace, context.window).exec();
}

void OnSevenParameterCalc(const CommandContext& context)
{
    if (CSevenParamCalcDlg(context.workspace, context.window).Run()) {
        WriteJobOrReport(context.workspace, JobWording::Job);
    }
}

} // namespace

void AddCalculationCommands(CommandTable& table)
{
    table.Add(Command::FourParameterCalc, RunOnWorkspace<CFourParamCalcDlg>);
    table.Add(Command::HeightFitXY, RunOnWorkspace<CHeightFitXYDlg>);
    table.Add(Command::HeightFitBL, RunOnWorkspace<CHeightFitBLDlg>);
    table.Add(Command::FiveParamCalc, ShowDialog<CFiveParamCalcDlg>);
    table.AddForJob(Command::SevenParameterCalc, OnSevenParameterCalc);
    table.AddForJob(Command::CorrectionCalc, RunOnWorkspace<CCorrectionCalcDlg>);
    table.AddForJob(Command::HeightFitting, ShowDialog<CHeightFittingDlg>);
}

} // namespace fieldcalc
