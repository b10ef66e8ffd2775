#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// The first set of four parameters and the use flag. It changes `job` at OK and only then.
class CFourParamDlg : public FormDialog {
public:
    explicit CFourParamDlg(JobParameter& job, QWidget* parent = nullptr);

private:
    void OnInvert();

    NumberEdit* northShift_ = nullptr;
    NumberEdit* eastShift_ = nullptr;
    NumberEdit* rotation_ = nullptr;
    NumberEdit* scale_ = nullptr;
};

} // namespace fieldcalc
