#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// Writes the report of a field job beside its RTK file, and prints it.
class CFieldReportDlg : public FormDialog {
public:
    explicit CFieldReportDlg(QWidget* parent = nullptr);

    /// The dialog stays open.
    void accept() override;

private:
    QString rtkPath_;
    QString iniPath_;
};

} // namespace fieldcalc
