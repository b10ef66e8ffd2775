#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// Computes the EGM96 undulation at a typed point from the coefficient files in the program folder.
class CEgm96Dlg : public FormDialog {
public:
    explicit CEgm96Dlg(QWidget* parent = nullptr);

    void accept() override { OnCalculate(); }

private:
    void OnCalculate();

    double latitude_ = 16; ///< dd.mmss, like the longitude
    double longitude_ = 297;
    QLineEdit* result_;
};

} // namespace fieldcalc
