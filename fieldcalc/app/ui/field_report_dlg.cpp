#include "fieldcalc/app/ui/field_report_dlg.h"

#include "fieldcalc/app/field_report.h"
#include "fieldcalc/app/ui/print_job.h"
#include "fieldcalc/app/ui/report_printing.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/files.h"
#include "platform/lines.h"

#include <QLabel>
#include <QPushButton>

namespace fieldcalc {
namespace {

/// False, after telling the user why, when no report was written.
bool Generate(const QString& rtkPath, const QString& iniPath, const QString& reportPath)
{
    const ConversionResult result = WriteFieldReport(rtkPath, iniPath, reportPath);
    if (result.fault == ConversionFault::Unreadable && result.path == iniPath) {
        platform::ShowInformation("读Ini文件错误,请检查错误!");
    } else if (!result) {
        platform::ShowError(result.Message());
    }
    return static_cast<bool>(result);
}

bool PrintFile(const QString& path, CPrintJob& job)
{
    const platform::WaitCursor waiting;
    const std::optional<QStringList> lines = platform::ReadLines(path);
    return lines && PrintReport(*lines, job);
}

} // namespace

CFieldReportDlg::CFieldReportDlg(QWidget* parent) : FormDialog("七参数报表设置", parent)
{
    AddPath("RTK文件名：", "rtkPath", rtkPath_, platform::FileMode::Open,
            {.title = "打开RTK文件", .filter = "RTK文件(*.RTK)"}, ">>");
    AddPath("INI文件名：", "iniPath", iniPath_, platform::FileMode::Open,
            {.title = "打开INI件", .filter = "INI文件(*.ini)"}, ">>");
    AddRow({}, new QLabel("注意：本功能仅适用于Rovix1.0\nRTK目录下要包含SEVEN.PAR文件以计算七参数之用。"));
    OkButton()->setText("生成");
    CancelButton()->setText("关闭");
}

void CFieldReportDlg::accept()
{
    if (!ReadControls()) {
        return;
    }
    const QString reportPath = platform::WithExtension(rtkPath_, u"txt");
    CPrintJob job;
    if (!Generate(rtkPath_, iniPath_, reportPath) || !job.StartPrinting()) {
        return;
    }
    if (PrintFile(reportPath, job)) {
        platform::ShowInformation("成功生成报表!", "信息提示:");
    } else {
        platform::ShowError("报表已保存,但打印失败!\n" + reportPath, "信息提示:");
    }
}

} // namespace fieldcalc
