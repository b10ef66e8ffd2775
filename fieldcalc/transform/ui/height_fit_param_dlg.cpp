#include "fieldcalc/transform/ui/height_fit_param_dlg.h"

#include <QButtonGroup>
#include <QLabel>

namespace fieldcalc {

CHeightFitParamDlg::CHeightFitParamDlg(JobParameter& job, QWidget* parent)
    : FormDialog("高程拟合参数输入", parent)
{
    AddCheck("使用拟合参数", "use", job.nUseNihe);
    AddRow({}, new QLabel("A0＋A1*x＋A2*y＋A3*x^2＋A4*y^2＋A5*x*y＋h＝0"));

    BeginGroup();
    AddNumber("A0:", "a0", job.szA0);
    AddNumber("A1:", "a1", job.szA1);
    AddNumber("A2:", "a2", job.szA2);
    AddNumber("A3:", "a3", job.szA3);
    AddNumber("A4:", "a4", job.szA4);
    AddNumber("A5:", "a5", job.szA5);

    BeginGroup({}, Place::Beside);
    QButtonGroup* originKind = AddRadios("originKind", {"XY", "BL"}, job.nNiheType);
    NumberEdit* x0 = AddNumber("X0:", "x0", job.szX0);
    NumberEdit* y0 = AddNumber("Y0:", "y0", job.szY0);
    NumberEdit* b0 = AddNumber("B0:", "b0", job.szB0);
    NumberEdit* l0 = AddNumber("L0:", "l0", job.szL0);

    const auto enableOrigin = [originKind, x0, y0, b0, l0] {
        const bool plane = originKind->checkedId() == 0;
        x0->setEnabled(plane);
        y0->setEnabled(plane);
        b0->setEnabled(!plane);
        l0->setEnabled(!plane);
    };
    connect(originKind, &QButtonGroup::idToggled, this, enableOrigin);
    enableOrigin();
}

} // namespace fieldcalc
