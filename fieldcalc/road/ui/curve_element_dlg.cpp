#include "fieldcalc/road/ui/curve_element_dlg.h"

#include "fieldcalc/road/ui/road_prompts.h"

#include <QComboBox>
#include <QPushButton>

namespace fieldcalc {

CCurveElementDlg::CCurveElementDlg(Mode mode, ElementRow& row, QWidget* parent)
    : FormDialog("曲线要素输入", parent), row_(row), kind_(new QComboBox)
{
    kind_->setObjectName("kind");
    kind_->addItems(elementKindNames);
    kind_->setCurrentIndex(row.kind ? static_cast<int>(*row.kind) : -1);
    AddRow("要素: ", kind_);
    north_ = AddNumberText("X坐标(北): ", "north", row.north);
    east_ = AddNumberText("Y坐标(东): ", "east", row.east);
    // No azimuth continues the line before.
    azimuth_ = AddNumberText("方位角: ", "azimuth", row.azimuth, {.dms = true, .mayBeEmpty = true});
    azimuth_->setPlaceholderText("dd.mmss");
    radius_ = AddNumberText("半径: ", "radius", row.radius);
    length_ = AddNumberText("长度: ", "length", row.length);
    AddText("偏角: ", "deflection", row.deflection)->setEnabled(false);
    AddText("桩号", "chainage", row.chainage)->setEnabled(false);
    OkButton()->setText(mode == Mode::Modify ? "修改" : "插入");
    CancelButton()->setText("退出");

    connect(kind_, &QComboBox::currentIndexChanged, this, &CCurveElementDlg::OnSelChangeType);
    OnSelChangeType();
}

void CCurveElementDlg::accept()
{
    if (CheckNoSeparators(findChildren<QLineEdit*>())) {
        row_.kind = ChosenKind();
        FormDialog::accept();
    }
}

std::optional<ElementKind> CCurveElementDlg::ChosenKind() const
{
    if (kind_->currentIndex() < 0) {
        return std::nullopt;
    }
    return static_cast<ElementKind>(kind_->currentIndex());
}

void CCurveElementDlg::OnSelChangeType()
{
    const std::optional<ElementKind> kind = ChosenKind();
    OkButton()->setEnabled(kind.has_value());
    if (!kind) {
        return;
    }
    north_->setEnabled(kind == ElementKind::Point);
    east_->setEnabled(kind == ElementKind::Point);
    azimuth_->setEnabled(kind == ElementKind::Straight);
    radius_->setEnabled(kind == ElementKind::Arc || kind == ElementKind::Spiral);
    length_->setEnabled(kind != ElementKind::Point);
}

} // namespace fieldcalc
