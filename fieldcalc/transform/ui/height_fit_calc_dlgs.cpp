#include "fieldcalc/transform/ui/height_fit_calc_dlgs.h"

#include "fieldcalc/engine/ui/editable_list_ctrl.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/ui/height_fit_param_dlg.h"

namespace fieldcalc {

HeightFitCalcDlg::HeightFitCalcDlg(FitPosition position, Workspace& workspace, QWidget* parent)
    : CommonPointDlg({.title = "高程拟合",
                      .pathLabel = "请输入文件名：",
                      .newFileKind = "拟合参数转换文件",
                      .rowHeight = 18},
                     HeightFitFormat(position), parent),
      position_(position), workspace_(workspace)
{
    const bool plane = position == FitPosition::Plane;
    List().setSelectionMode(QAbstractItemView::ExtendedSelection);

    BeginGroup();
    const NumberUnit unit = plane ? NumberUnit{} : DmsUnit();
    first_ = AddNumberEntry(plane ? "X坐标：" : "纬度B：", "first", unit);
    second_ = AddNumberEntry(plane ? "Y坐标:" : "经度L：", "second", unit);
    BeginGroup({}, Place::Beside);
    height_ = AddNumberEntry("高程H：", "height");
    AddNumberEntry("水准高:", "levelledHeight");
    BeginGroup({}, Place::Beside);
    fittedHeight_ = AddResult("拟合值：", "fittedHeight");
    anomaly_ = AddResult("异常值：", "anomaly");
}

NumberEdit* HeightFitCalcDlg::AddResult(const QString& label, const QString& name)
{
    auto* edit = new NumberEdit(name);
    edit->setReadOnly(true);
    AddRow(label, edit);
    return edit;
}

void HeightFitCalcDlg::OnCompute()
{
    if (!CheckCells()) {
        return;
    }
    if (const auto solution = CalculateHeightFit(position_, Points())) {
        ShowPoints(solution->points);
        OfferSolution(solution->parameters);
    }
}

void HeightFitCalcDlg::OfferSolution(const HeightFit& solved)
{
    JobParameter offer;
    offer.nUseNihe = 1;
    StoreHeightFit(solved, offer);
    if (CHeightFitParamDlg(offer, this).Run()) {
        // The coefficients mean nothing on the other kind of position, whichever the user has chosen.
        offer.nNiheType = solved.type;
        StoreHeightFit(HeightFitOf(offer), workspace_.Job());
        WriteJobOrReport(workspace_, JobWording::Ini);
        EnableTransformPoint();
    }
}

void HeightFitCalcDlg::OnTransformPoint()
{
    if (CheckNumbers(*this)) {
        const double anomaly = AnomalyAt(HeightFitOf(workspace_.Job()), first_->Value(), second_->Value());
        anomaly_->SetValue(anomaly);
        fittedHeight_->SetValue(height_->Value() - anomaly);
    }
}

} // namespace fieldcalc
