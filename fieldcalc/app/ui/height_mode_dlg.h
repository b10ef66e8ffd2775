#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// What corrects heights: the inclined plane, a geoid model or both. It changes `job` at OK and only then.
class CHeightModeDlg : public FormDialog {
public:
    explicit CHeightModeDlg(JobParameter& job, QWidget* parent = nullptr);

private:
    int modeIndex_;
};

} // namespace fieldcalc
