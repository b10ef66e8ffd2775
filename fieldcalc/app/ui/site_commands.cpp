#include "fieldcalc/app/ui/site_commands.h"

#include "fieldcalc/app/field_job_import.h"
#include "fieldcalc/app/post_process.h"
#include "fieldcalc/engine/matrix.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/ui/control_point_library_dlg.h"
#include "fieldcalc/transform/ui/point_prompts.h"
#include "fieldcalc/transform/ui/site_calibration_dlg.h"
#include "platform/desktop/wait_cursor.h"

namespace fieldcalc {
namespace {

/// The models stay in the dialog and its files; the job is never changed.
void OnSiteCalibration(const CommandContext& context, QString& controlFilePath)
{
    FieldSoftwareJob& fieldJob = context.workspace.FieldJob();
    CalibrationSettings settings{fieldJob.system.nPlaneNihe, fieldJob.system.nCurveNihe};
    if (const double meridian = context.workspace.Job().szdCenter; meridian != 0) {
        settings.centralMeridian = meridian;
    }
    CSiteCalibrationDlg dialog(controlFilePath, settings, context.window);
    if (!dialog.Run()) {
        return;
    }
    controlFilePath = dialog.ControlFilePath();
    fieldJob.system.nPlaneNihe = dialog.Settings().planeFitIndex;
    fieldJob.system.nCurveNihe = dialog.Settings().surfaceFitIndex;
    if (!fieldJob.path.isEmpty() && !WriteSystemPar(SystemParPath(fieldJob.path), fieldJob.system)) {
        platform::ShowInformation("保存配置文件错误!");
    }
}

std::optional<PostProcessFiles> ChoosePostProcessFiles()
{
    const auto rtk = platform::ChooseFileToOpen({"数据", "RTK数据文件(*.rtk)"});
    if (!rtk) {
        return std::nullopt;
    }
    const auto library = platform::ChooseFileToOpen({"控制点坐标库文件", "控制点坐标库(*.cot)"});
    if (!library) {
        return std::nullopt;
    }
    const auto result = platform::ChooseFileToSave({"新建成果数据", "成果数据文件(*.dat)", "dat"});
    if (!result) {
        return std::nullopt;
    }
    return PostProcessFiles{*rtk, *library, *result};
}

QString SkippedLinesNote(const SkippedLines& skipped)
{
    return skipped.count == 0 ? QString() : u'\n' + SkippedPointsText(skipped);
}

void ShowOutcome(const PostProcessResult& result, const PostProcessFiles& files)
{
    using enum PostProcessResult::Outcome;
    switch (result.outcome) {
    case Written:
        platform::ShowInformation("处理完毕!\r\n成果文件为" + files.result +
                                  SkippedLinesNote(result.skipped));
        break;
    case NoPoints:
        platform::ShowInformation("原始数据文件中无数据,请检查!" + SkippedLinesNote(result.skipped));
        break;
    case ResultIsInput:
        platform::ShowError("成果文件不能是原始数据文件或控制点坐标库!");
        break;
    case RtkUnreadable:
        ShowReadFailure(files.rtk);
        break;
    case LibraryUnreadable:
        ShowReadFailure(files.library);
        break;
    case ControlPointRefused:
        platform::ShowError("控制点的经纬度无法投影,请检查控制点坐标库和投影参数!");
        break;
    case ControlPointNotNumeric:
        platform::ShowError("控制点坐标库中有数字格式错误的控制点,请检查!");
        break;
    case BeyondZone:
        platform::ShowError(BeyondZoneText(result.zoneDistance));
        break;
    case Degenerate:
        ReportSingularMatrix();
        break;
    case NotWritten:
        ShowWriteFailure(files.result);
        break;
    }
}

void OnPostProcess(const CommandContext& context)
{
    if (const std::optional<PostProcessFiles> files = ChoosePostProcessFiles()) {
        const PostProcessResult result = [&] {
            const platform::WaitCursor wait;
            return PostProcess(context.workspace.Job(), *files);
        }();
        ShowOutcome(result, *files);
    }
}

} // namespace

void AddSiteCommands(CommandTable& table)
{
    table.Add(Command::SiteCalibration, [controlFilePath = QString()](const CommandContext& context) mutable {
        OnSiteCalibration(context, controlFilePath);
    });
    table.Add(Command::ControlPointLibrary, ShowDialog<CControlPointLibraryDlg>);
    table.Add(Command::PostProcess, OnPostProcess);
}

} // namespace fieldcalc
