#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/road/element_rows.h"

namespace fieldcalc {

/// Takes one element of a road. The row changes only on OK, and then has a kind.
class CCurveElementDlg : public FormDialog {
public:
    enum class Mode { Insert, Modify };

    CCurveElementDlg(Mode mode, ElementRow& row, QWidget* parent = nullptr);

    void accept() override;

private:
    [[nodiscard]] std::optional<ElementKind> ChosenKind() const;
    void OnSelChangeType();

    ElementRow& row_;
    QComboBox* kind_;
    NumberEdit* north_;
    NumberEdit* east_;
    NumberEdit* azimuth_;
    NumberEdit* radius_;
    NumberEdit* length_;
};

} // namespace fieldcalc
