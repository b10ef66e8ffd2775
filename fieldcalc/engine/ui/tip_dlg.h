#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

#include <QStringList>

class QLabel;

namespace fieldcalc {

/// Shows the lines of a tips file in turn. Empty lines, and those that start with a blank, a tab or
/// ";", are no tips.
class CTipDlg : public FormDialog {
public:
    explicit CTipDlg(const QString& tipsPath, QWidget* parent = nullptr);

private:
    void OnNextTip();

    QStringList tips_;
    qsizetype next_ = 0;
    QLabel* tip_;
};

} // namespace fieldcalc
