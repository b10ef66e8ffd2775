#include "fieldcalc/app/ui/custom_format_dlg.h"

#include "fieldcalc/app/custom_format_file.h"

#include <QListWidget>
#include <QPushButton>

namespace fieldcalc {

CCustomFormatDlg::CCustomFormatDlg(const QString& jobPath, QWidget* parent)
    : FormDialog("数据格式编辑器", parent)
{
    AddText("名称:", "name", name_);
    AddText("描述:", "description", description_);
    AddText("扩展名:", "extension", extension_);
    AddCombo("分隔符:", "separator", {",", "space", "newline"}, separator_);
    AddCombo("数据项:", "item",
             {"点号", "纬度", "经度", "椭球高", "北方向X", "东方向Y", "水准高", "空间X", "空间Y", "空间Z",
              "其它", "", "", "X坐标", "Y坐标", "其它"},
             item_);
    AddText("编辑格式:", "layoutText", layoutText_);
    AddFormatList(CustomFormatPath(jobPath));
    OkButton()->setText(" 添加");
    OkButton()->setEnabled(false);
}

void CCustomFormatDlg::AddFormatList(const QString& path)
{
    auto* list = new QListWidget;
    list->setObjectName("formats");
    AddRow("编辑列表:", list);
    if (const auto layouts = LoadCustomLayouts(path)) {
        list->addItems(*layouts);
    } else {
        platform::ShowError("无法打开文件!\n" + path);
    }
}

} // namespace fieldcalc
