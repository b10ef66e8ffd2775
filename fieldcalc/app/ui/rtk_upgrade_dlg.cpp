#include "fieldcalc/app/ui/rtk_upgrade_dlg.h"

#include "fieldcalc/app/rtk_upgrade.h"
#include "fieldcalc/app/ui/file_conversion.h"

#include <QLabel>
#include <QPushButton>

namespace fieldcalc {

CRtkUpgradeDlg::CRtkUpgradeDlg(QWidget* parent) : FormDialog("RTK数据格式转换", parent)
{
    AddPath("原RTK文件名：", "source", source_, platform::FileMode::Open, {"打开RTK件", "老RTK文件(*.RTK)"},
            ">>");
    AddPath("目标RTK文件：", "target", target_, platform::FileMode::Save,
            {"新建RTK文件", "RTK文件(*.RTK)", "rtk"}, ">>");
    AddRow({}, new QLabel("注意：本功能仅适用于老数据格式转化新格式."));
    OkButton()->setText("生成");
    CancelButton()->setText("关闭");
}

void CRtkUpgradeDlg::accept()
{
    if (ReadControls()) {
        ConvertAndReport(UpgradeRtkFile, source_, target_,
                         {"数据转换成功!", "信息提示", platform::Icon::Information});
    }
}

} // namespace fieldcalc
