#include "fieldcalc/transform/ui/seven_param_dlg.h"

#include "fieldcalc/transform/ui/parameter_units.h"

namespace fieldcalc {

CSevenParamDlg::CSevenParamDlg(JobParameter& job, QWidget* parent) : FormDialog("七参数设置", parent)
{
    AddCheck("使用七参数", "use", job.nSevenPar);
    AddNumber("ΔX(米):", "dx", job.szddx);
    AddNumber("ΔY(米):", "dy", job.szddy);
    AddNumber("ΔZ(米):", "dz", job.szddz);
    AddNumber("Δα(秒):", "wx", job.szdWx, SecondsRotationUnit());
    AddNumber("Δβ(秒):", "wy", job.szdWy, SecondsRotationUnit());
    AddNumber("Δγ(秒):", "wz", job.szdWz, SecondsRotationUnit());
    AddNumber("ΔK(ppm):", "scale", job.szddK, PpmUnit());
}

} // namespace fieldcalc
