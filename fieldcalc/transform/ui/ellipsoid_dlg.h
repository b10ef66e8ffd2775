#pragma once

#include "fieldcalc/engine/ellipsoid_choice.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

class Workspace;

/// Chooses a row of the ellipsoid table. The size can be typed for the last row only.
class CEllipsoidDlg : public FormDialog {
public:
    CEllipsoidDlg(const Workspace& workspace, int row, QWidget* parent = nullptr);

    [[nodiscard]] const EllipsoidChoice& Choice() const { return choice_; }
    [[nodiscard]] bool ForBothSides() const { return bothSides_ != 0; }

private:
    void ShowRow(int row);

    const Workspace& workspace_;
    EllipsoidChoice choice_;
    int bothSides_ = 0;
    NumberEdit* axis_ = nullptr;
    NumberEdit* flattening_ = nullptr;
};

} // namespace fieldcalc
