#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// The title and the kind of a result document. It records them in `settings` and writes no document.
class CDocumentOutputDlg : public FormDialog {
public:
    /// Without a target file on the file page, the dialog can only be closed.
    CDocumentOutputDlg(JobSettings& settings, bool hasTargetFile, QWidget* parent = nullptr);

    void accept() override;

private:
    bool hasTargetFile_;
};

} // namespace fieldcalc
