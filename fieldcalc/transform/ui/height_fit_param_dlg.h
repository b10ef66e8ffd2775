#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// The height-fit surface. OK stores its coefficients, both origins, its type and its use flag in `job`.
class CHeightFitParamDlg : public FormDialog {
public:
    explicit CHeightFitParamDlg(JobParameter& job, QWidget* parent = nullptr);
};

} // namespace fieldcalc
