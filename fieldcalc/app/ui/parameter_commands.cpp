#include "fieldcalc/app/ui/parameter_commands.h"

#include "fieldcalc/app/job_ellipsoids.h"
#include "fieldcalc/app/ui/height_mode_dlg.h"
#include "fieldcalc/transform/ui/correction_dlgs.h"
#include "fieldcalc/transform/ui/ellipsoid_dlg.h"
#include "fieldcalc/transform/ui/four_param_dlg.h"
#include "fieldcalc/transform/ui/height_fit_param_dlg.h"
#include "fieldcalc/transform/ui/projection_dlgs.h"
#include "fieldcalc/transform/ui/seven_param_dlg.h"

namespace fieldcalc {
namespace {

enum class Side { Source, Target };

template <Side side>
void EditEllipsoid(const CommandContext& context)
{
    Workspace& workspace = context.workspace;
    const int row = side == Side::Source ? workspace.SourceEllipsoid() : workspace.TargetEllipsoid();
    CEllipsoidDlg dialog(workspace, row, context.window);
    if (!dialog.Run()) {
        return;
    }
    if (side == Side::Source || dialog.ForBothSides()) {
        AdoptSourceEllipsoid(workspace, dialog.Choice());
    }
    if (side == Side::Target || dialog.ForBothSides()) {
        AdoptTargetEllipsoid(workspace, dialog.Choice());
    }
    WriteJobOrReport(workspace, JobWording::Job);
}

} // namespace

void AddParameterCommands(CommandTable& table)
{
    table.AddForJob(Command::SourceEllipsoid, EditEllipsoid<Side::Source>);
    table.AddForJob(Command::TargetEllipsoid, EditEllipsoid<Side::Target>);
    table.AddForJob(Command::Projection, EditJob<CProjectionDlg, JobWording::Ini>);
    table.AddForJob(Command::FourParameters, EditJob<CFourParamDlg, JobWording::Ini>);
    table.AddForJob(Command::CorrectionParameters, EditJob<CCorrectionParamDlg, JobWording::Ini>);
    table.AddForJob(Command::FitParameters, EditJob<CHeightFitParamDlg, JobWording::Ini>);
    table.AddForJob(Command::SevenParameters, EditJob<CSevenParamDlg, JobWording::Job>);
    table.Add(Command::PlaneCorrection, EditJob<CPlaneCorrectionDlg, JobWording::Job>);
    table.Add(Command::HeightCorrection, EditJob<CHeightCorrectionDlg, JobWording::Job>);
    table.Add(Command::HeightMode, EditJob<CHeightModeDlg, JobWording::Ini>);
}

} // namespace fieldcalc
