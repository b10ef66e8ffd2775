#include "fieldcalc/transform/ui/four_param_calc_dlg.h"

#include "fieldcalc/engine/parameter_sets.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/four_param_calc.h"
#include "fieldcalc/transform/ui/four_param_dlg.h"

namespace fieldcalc {

CFourParamCalcDlg::CFourParamCalcDlg(Workspace& workspace, QWidget* parent)
    : CommonPointDlg(
          {.title = "四参数计算", .pathLabel = "文件名:", .newFileKind = "参数转换文件", .rowHeight = 18},
          FourParamFormat(), parent),
      workspace_(workspace)
{
    BeginGroup("原坐标系");
    sourceX_ = AddNumberEntry("源坐标X：", "sourceX");
    sourceY_ = AddNumberEntry("源坐标Y：", "sourceY");
    BeginGroup("目的坐标系", Place::Beside);
    targetX_ = AddNumberEntry("目标X：", "targetX");
    targetY_ = AddNumberEntry("目标Y：", "targetY");
    AddCheckAllHotKeys();
}

void CFourParamCalcDlg::OnCompute()
{
    if (!SaveBeforeComputing()) {
        return;
    }
    if (const auto solution = CalculateFourParameters(Points())) {
        solved_ = solution->parameters;
        ShowPoints(solution->points);
        OfferSolution();
        platform::ShowInformation("数据计算完毕", "信息提示:");
    }
}

void CFourParamCalcDlg::OfferSolution()
{
    JobParameter offer = workspace_.Job();
    offer.nDifang = 1;
    StoreFourParameters(solved_, offer);
    if (CFourParamDlg(offer, this).Run()) {
        workspace_.Job() = offer;
        WriteJobOrReport(workspace_, JobWording::Ini);
        EnableTransformPoint();
    }
}

void CFourParamCalcDlg::OnTransformPoint()
{
    if (CheckNumbers(*this)) {
        const geodesy::NorthEast target = solved_.Apply({sourceX_->Value(), sourceY_->Value()});
        targetX_->SetValue(target.north);
        targetY_->SetValue(target.east);
    }
}

} // namespace fieldcalc
