#include "fieldcalc/transform/ui/correction_dlgs.h"

#include "fieldcalc/transform/ui/parameter_units.h"

namespace fieldcalc {

CCorrectionParamDlg::CCorrectionParamDlg(JobParameter& job, QWidget* parent)
    : FormDialog("校正参数设置", parent)
{
    AddCheck("使用校正参数", "use", job.nUseCorr);
    AddNumber("X校正：", "north", job.szdCorrX);
    AddNumber("Y校正:", "east", job.szdCorrY);
    AddNumber("H校正:", "height", job.szdCorrH);
}

CPlaneCorrectionDlg::CPlaneCorrectionDlg(JobParameter& job, QWidget* parent)
    : FormDialog("平面平差校正", parent)
{
    AddCheck("使用平面校正参数", "use", job.nPlanCheck);
    AddNumber("北原点(米):", "originNorth", job.szOriginNorth);
    AddNumber("东原点(米):", "originEast", job.szOriginEast);
    AddNumber("北平移(米):", "north", job.szOffsetNorth);
    AddNumber("东平移(米):", "east", job.szOffsetEast);
    AddNumber("旋转角度(dd.mmss):", "rotation", job.szRotateAngle, DmsRotationUnit());
    AddNumber("缩放比例尺:", "scale", job.szPlanScale);
}

CHeightCorrectionDlg::CHeightCorrectionDlg(JobParameter& job, QWidget* parent)
    : FormDialog("高程校正参数", parent)
{
    AddCheck("使用高程校正参数", "use", job.nHeightCheck);
    AddNumber("北原点(米):", "originNorth", job.szHOriginNorth);
    AddNumber("东原点(米):", "originEast", job.szHOriginEast);
    AddNumber("北斜坡(ppm):", "northSlope", job.szHNorthSlope);
    AddNumber("东斜坡(ppm):", "eastSlope", job.szHEastSlpe);
    AddNumber("平差常数(米):", "constant", job.szHeightConst);
}

} // namespace fieldcalc
