#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// Converts RTK point files of the older layout, and stays open for the next one.
class CRtkUpgradeDlg : public FormDialog {
public:
    explicit CRtkUpgradeDlg(QWidget* parent = nullptr);

    void accept() override;

private:
    QString source_;
    QString target_;
};

} // namespace fieldcalc
