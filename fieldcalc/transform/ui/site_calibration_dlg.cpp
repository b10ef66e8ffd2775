#include "fieldcalc/transform/ui/site_calibration_dlg.h"

#include "fieldcalc/engine/matrix.h"
#include "fieldcalc/transform/calibration_report.h"
#include "fieldcalc/transform/known_point_file.h"
#include "fieldcalc/transform/ui/control_point_dlgs.h"
#include "fieldcalc/transform/ui/point_prompts.h"
#include "fieldcalc/transform/ui/report_list.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/environment.h"
#include "platform/format.h"

#include <QDir>
#include <QFileInfo>

namespace fieldcalc {
namespace {

constexpr char caption[] = "提示";
constexpr char controlFileFilter[] = "控制点文件(*.cot)";

std::vector<ReportList::Column> Columns()
{
    return {{"点名", 100},       {"已知北坐标", 110}, {"已知东坐标", 110}, {"已知高程", 80},
            {"原始北坐标", 110}, {"原始东坐标", 110}, {"原始高程", 80},    {"水平精度", 80},
            {"高程精度", 80},    {"使用水平", 80},    {"使用高程", 80}};
}

} // namespace

CSiteCalibrationDlg::CSiteCalibrationDlg(const QString& path, const CalibrationSettings& settings,
                                         QWidget* parent)
    : FormDialog("求转换参数", parent), list_(new ReportList(Columns(), ReportList::SingleSelection)),
      settings_(settings), calibration_(CalibrateSite({}, settings))
{
    AddRow({}, list_);
    AddButton("导入", "import", [this] { OnImport(); });
    AddButton("设置", "settings", [this] { OnSettings(); });
    AddButton("增加", "add", [this] { OnAdd(); });
    AddButton("编辑", "edit", [this] { OnEdit(); });
    AddButton("删除", "delete", [this] { OnDelete(); });
    AddButton("清除", "clear", [this] { OnClear(); });
    AddButton("On/Off", "toggleUse", [this] { OnToggleUse(); });
    AddButton("另存", "saveAs", [this] { OnSaveAs(); });
    AddButton("Button2", "report", [this] { OnReport(); });

    if (QFileInfo::exists(path)) {
        LoadControlFile(path);
    } else {
        path_ = path;
    }
    resize(sizeHint());
}

void CSiteCalibrationDlg::accept()
{
    if (!modified_ || path_.isEmpty() || SaveControlFile(path_)) {
        FormDialog::accept();
    }
}

void CSiteCalibrationDlg::OnImport()
{
    const auto path = platform::ChooseFileToOpen({"打开控制点文件", controlFileFilter});
    if (path && LoadControlFile(*path)) {
        modified_ = true;
    }
}

void CSiteCalibrationDlg::OnSettings()
{
    if (CCalibrationSettingsDlg(settings_, this).Run()) {
        Calculate();
    }
}

void CSiteCalibrationDlg::OnAdd()
{
    if (ControlPoint point; CControlPointDlg("增加控制点", point, this).Run()) {
        calibration_.points.push_back(point);
        OnPointsChanged();
    }
}

void CSiteCalibrationDlg::OnEdit()
{
    const auto row = list_->RequireSelectedRow("没有选中控制点，请先选中再进行编辑！");
    if (row && CControlPointDlg("编辑控制点", calibration_.points[*row], this).Run()) {
        OnPointsChanged();
    }
}

void CSiteCalibrationDlg::OnDelete()
{
    const auto row = list_->RequireSelectedRow("没有选中控制点，请先选中再删除！");
    if (row && platform::AskOkCancel("确定删除该控制点？", caption, platform::Icon::Information)) {
        calibration_.points.erase(calibration_.points.begin() + *row);
        OnPointsChanged();
    }
}

void CSiteCalibrationDlg::OnClear()
{
    if (platform::AskOkCancel("确定删除所有控制点？", caption, platform::Icon::Information)) {
        calibration_.points.clear();
        OnPointsChanged();
    }
}

void CSiteCalibrationDlg::OnToggleUse()
{
    const auto row = list_->RequireSelectedRow("没有选中控制点，请先选中再设置！");
    if (row && CPointUseDlg(calibration_.points[*row], this).Run()) {
        OnPointsChanged();
    }
}

void CSiteCalibrationDlg::OnSaveAs()
{
    const QString warnings = calibration_.LimitWarnings();
    if (!warnings.isEmpty() && !CLimitWarningDlg(warnings, this).Run()) {
        return;
    }
    const auto path = platform::ChooseFileToSave({"保存控制点文件", controlFileFilter, "cot"});
    if (path && SaveControlFile(path->contains(".cot", Qt::CaseInsensitive) ? *path : *path + ".cot")) {
        platform::ShowInformation("控制点文件保存成功！", caption);
    }
}

void CSiteCalibrationDlg::OnReport()
{
    const auto folder = platform::ChooseFolder({.title = "保存参数报告文件"});
    if (!folder) {
        return;
    }
    const QString knownPoints = QDir(*folder).filePath("Control.knw");
    if (!WriteKnownPointFile(knownPoints, calibration_.points)) {
        ShowWriteFailure(knownPoints);
    }
    const QString report = QDir(*folder).filePath("GPS Report.html");
    if (!WriteCalibrationReport(report, calibration_)) {
        ShowWriteFailure(report);
    } else if (platform::AskOkCancel("参数报告生成完毕，是否查看？", caption, platform::Icon::Question)) {
        platform::CurrentDesktop().OpenFile(report);
    }
}

bool CSiteCalibrationDlg::LoadControlFile(const QString& path)
{
    auto points = [&] {
        const platform::WaitCursor wait;
        return ReadControlPoints(path);
    }();
    if (!points) {
        platform::ShowInformation("打开文件错误!", caption);
        return false;
    }
    calibration_.points = std::move(*points);
    list_->clearSelection();
    SetPath(path);
    Calculate();
    return true;
}

bool CSiteCalibrationDlg::SaveControlFile(const QString& path)
{
    if (!WriteControlPoints(path, calibration_.points)) {
        ShowWriteFailure(path);
        return false;
    }
    modified_ = false;
    SetPath(path);
    return true;
}

void CSiteCalibrationDlg::SetPath(const QString& path)
{
    path_ = path;
    setWindowTitle(path);
}

void CSiteCalibrationDlg::OnPointsChanged()
{
    modified_ = true;
    Calculate();
}

void CSiteCalibrationDlg::Calculate()
{
    calibration_ = CalibrateSite(std::move(calibration_.points), settings_);
    list_->ShowRecords(calibration_.points);
    if (const std::optional<double> distance = calibration_.beyondZone) {
        platform::ShowError(BeyondZoneText(*distance), caption);
    } else {
        QStringList refusals;
        if (const QStringList numbers = calibration_.NonNumericNumbers(); !numbers.isEmpty()) {
            refusals.append(platform::Format("第 {} 点的数字格式错误，未参与计算！", numbers.join(", ")));
        }
        if (const QStringList numbers = calibration_.UnprojectedNumbers(); !numbers.isEmpty()) {
            refusals.append(platform::Format("第 {} 点的经纬度无法投影，未参与计算！", numbers.join(", ")));
        }
        if (!refusals.isEmpty()) {
            platform::ShowInformation(refusals.join(u'\n'), caption);
        }
    }
    if (calibration_.parameter.models.degenerate) {
        ReportSingularMatrix();
    }
}

} // namespace fieldcalc
