#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// The correction shifts. Like the other two, it changes `job` at OK and only then.
class CCorrectionParamDlg : public FormDialog {
public:
    explicit CCorrectionParamDlg(JobParameter& job, QWidget* parent = nullptr);
};

class CPlaneCorrectionDlg : public FormDialog {
public:
    explicit CPlaneCorrectionDlg(JobParameter& job, QWidget* parent = nullptr);
};

class CHeightCorrectionDlg : public FormDialog {
public:
    explicit CHeightCorrectionDlg(JobParameter& job, QWidget* parent = nullptr);
};

} // namespace fieldcalc
