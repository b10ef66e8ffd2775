#include "fieldcalc/transform/ui/four_param_dlg.h"

#include "fieldcalc/transform/ui/parameter_units.h"
#include "geodesy/angles.h"
#include "geodesy/transforms.h"
#include "platform/prompts.h"

#include <cmath>

namespace fieldcalc {
namespace {

/// Its rotation lies between 0 and a full turn.
geodesy::FourParameters Inverted(const geodesy::FourParameters& set)
{
    constexpr double negligibleRotation = 1e-10;
    const geodesy::NorthEast shift = set.Inverse({});
    return {.northShift = shift.north,
            .eastShift = shift.east,
            .rotation =
                set.rotation < negligibleRotation ? std::abs(set.rotation) : 2 * geodesy::pi - set.rotation,
            .scale = 1 / set.scale};
}

} // namespace

CFourParamDlg::CFourParamDlg(JobParameter& job, QWidget* parent) : FormDialog("四参数设置", parent)
{
    AddCheck("使用四参数", "use", job.nDifang);
    northShift_ = AddNumber("DX(米):", "dx", job.szdCx1);
    eastShift_ = AddNumber("DY(米):", "dy", job.szdCy1);
    rotation_ = AddNumber("A(dd.mmss):", "rotation", job.szdCa1, DmsRotationUnit());
    scale_ = AddNumber("K:", "scale", job.szdCk1);
    AddButton("求反", "invert", [this] { OnInvert(); });
}

void CFourParamDlg::OnInvert()
{
    if (!CheckNumbers(*this)) {
        return;
    }
    if (scale_->Value() == 0) {
        platform::ShowInformation("比例K为0,不能求反!", "操作提示");
        return;
    }
    const geodesy::FourParameters inverse =
        Inverted({northShift_->Value(), eastShift_->Value(), rotation_->Value(), scale_->Value()});
    northShift_->SetValue(inverse.northShift);
    eastShift_->SetValue(inverse.eastShift);
    rotation_->SetValue(inverse.rotation);
    scale_->SetValue(inverse.scale);
}

} // namespace fieldcalc
