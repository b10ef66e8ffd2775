#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// The seven parameters and their use flag. It changes `job` at OK and only then.
class CSevenParamDlg : public FormDialog {
public:
    explicit CSevenParamDlg(JobParameter& job, QWidget* parent = nullptr);
};

} // namespace fieldcalc
