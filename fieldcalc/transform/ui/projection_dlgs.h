#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// The projection type and the first block of constants. It changes `job` at OK and only then.
class CProjectionDlg : public FormDialog {
public:
    explicit CProjectionDlg(JobParameter& job, QWidget* parent = nullptr);

private:
    void OnTypeChosen(int type);
    void EnableParallels(int type);

    NumberEdit* latitude_ = nullptr;
    NumberEdit* scale_ = nullptr;
    NumberEdit* parallel1_ = nullptr;
    NumberEdit* parallel2_ = nullptr;
};

/// The same for the zone-change flag and the second block.
class CZoneChangeDlg : public FormDialog {
public:
    explicit CZoneChangeDlg(JobParameter& job, QWidget* parent = nullptr);
};

} // namespace fieldcalc
