#include "fieldcalc/transform/ui/ellipsoid_dlg.h"

#include "fieldcalc/engine/workspace.h"

#include <QComboBox>

namespace fieldcalc {

CEllipsoidDlg::CEllipsoidDlg(const Workspace& workspace, int row, QWidget* parent)
    : FormDialog("参考椭球系", parent), workspace_(workspace)
{
    const EllipsoidEntry ellipsoid = workspace.EllipsoidAt(row);
    choice_ = {row, ellipsoid.semiMajorAxis, ellipsoid.inverseFlattening};

    const QComboBox* rows = AddCombo("椭球名称:", "ellipsoid", workspace.EllipsoidLongNames(), choice_.row);
    axis_ = AddNumber("长半轴A:", "axis", choice_.semiMajorAxis);
    flattening_ = AddNumber("扁率F:", "flattening", choice_.inverseFlattening);
    AddCheck("原椭球与目标椭球相同", "bothSides", bothSides_);

    ShowRow(row);
    connect(rows, &QComboBox::currentIndexChanged, this, &CEllipsoidDlg::ShowRow);
}

void CEllipsoidDlg::ShowRow(int row)
{
    const bool typed = workspace_.IsUserEllipsoid(row);
    axis_->setReadOnly(!typed);
    flattening_->setReadOnly(!typed);
    if (!typed) {
        const EllipsoidEntry ellipsoid = workspace_.EllipsoidAt(row);
        axis_->SetValue(ellipsoid.semiMajorAxis);
        flattening_->SetValue(ellipsoid.inverseFlattening);
    }
}

} // namespace fieldcalc
