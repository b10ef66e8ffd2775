#include "fieldcalc/app/ui/document_output_dlg.h"

#include "platform/prompts.h"

#include <QPushButton>

namespace fieldcalc {

CDocumentOutputDlg::CDocumentOutputDlg(JobSettings& settings, bool hasTargetFile, QWidget* parent)
    : FormDialog("WORD/EXCEL文档输出", parent), hasTargetFile_(hasTargetFile)
{
    constexpr int titleCharacters = 20;
    QLineEdit* title = AddText("标题名称:", "title", settings.outputTitle);
    title->setMinimumWidth(titleCharacters * fontMetrics().horizontalAdvance(QChar(u'标')));
    AddRadios("format", {"WORD输出", "EXCEl输出"}, settings.outputFormat);
    OkButton()->setText("输出");
    CancelButton()->setText("关闭");
}

void CDocumentOutputDlg::accept()
{
    if (hasTargetFile_) {
        platform::ShowInformation("文件写入成功!", "信息提示");
        FormDialog::accept();
    }
}

} // namespace fieldcalc
