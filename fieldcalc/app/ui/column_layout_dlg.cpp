#include "fieldcalc/app/ui/column_layout_dlg.h"

#include "fieldcalc/app/column_layout.h"
#include "fieldcalc/app/ui/custom_format_dlg.h"
#include "fieldcalc/app/ui/file_conversion.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace fieldcalc {

CColumnLayoutDlg::CColumnLayoutDlg(const QString& jobPath, QWidget* parent)
    : FormDialog("文件转换", parent), layouts_(new QListWidget)
{
    AddLayoutList();
    AddPath("源文件:", "source", source_, platform::FileMode::Open, {"打开源数据文件", "源数据文件(*.dat)"},
            "打开");
    AddPath("目标文件:", "target", target_, platform::FileMode::Save, {"目标文件", "目标文件(*.*)"}, "新建");
    AddButton("自定义", "custom", [this, jobPath] { CCustomFormatDlg(jobPath, this).exec(); });
    OkButton()->setText("转换");
    CancelButton()->setText("退出");
}

void CColumnLayoutDlg::accept()
{
    const ColumnLayout& layout = ColumnLayouts()[layouts_->currentRow()];
    const auto convert = [&layout](const QString& source, const QString& target) {
        return ConvertColumns(source, target, layout);
    };
    if (ReadControls()) {
        ConvertAndReport(convert, source_, target_, {.text = "数据转换完毕!", .caption = {}});
    }
}

void CColumnLayoutDlg::AddLayoutList()
{
    auto* caption = new QLabel;
    caption->setObjectName("caption");
    layouts_->setObjectName("layouts");
    for (const ColumnLayout& layout : ColumnLayouts()) {
        layouts_->addItem(layout.name);
    }
    connect(layouts_, &QListWidget::currentRowChanged, caption,
            [caption](int row) { caption->setText(ColumnLayouts()[row].Caption()); });
    layouts_->setCurrentRow(0);

    AddRow({}, new QLabel("请选择转换后的数据格式 :"));
    AddRow({}, layouts_);
    AddRow({}, caption);
}

} // namespace fieldcalc
