#include "fieldcalc/engine/ui/egm96_dlg.h"

#include "fieldcalc/engine/geoid/egm96_model.h"
#include "platform/environment.h"

#include <QPushButton>

namespace fieldcalc {

CEgm96Dlg::CEgm96Dlg(QWidget* parent) : FormDialog("EGM96模型计算器", parent)
{
    AddNumber("纬度(dd.mmss):", "latitude", latitude_, DmsUnit());
    AddNumber("经度(dd.mmss):", "longitude", longitude_, DmsUnit());
    result_ = AddOutput("大地水准面差距(米):", "result");
    OkButton()->setText("计算");
}

void CEgm96Dlg::OnCalculate()
{
    result_->clear();
    if (!ReadControls()) {
        return;
    }
    const QString& folder = platform::CurrentFolders().program;
    CEgm96Model model;
    if (!model.Load(folder)) {
        platform::ShowError("无法读取系数文件EGM96和CORRDTOE，请检查程序目录!\n" + folder);
        return;
    }
    const std::optional<double> undulation =
        model.Undulation(CEgm96Model::DmsToDegrees(latitude_), CEgm96Model::DmsToDegrees(longitude_));
    if (!undulation) {
        platform::ShowError("纬度超出范围!");
        return;
    }
    result_->setText(platform::FixedText(*undulation, 4));
}

} // namespace fieldcalc
