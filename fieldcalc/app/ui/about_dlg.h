#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

class CAboutDlg : public FormDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace fieldcalc
