#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// Takes one intersection point, starting from a line of an intersection file, which may be empty.
class CIntersectionPointDlg : public FormDialog {
public:
    explicit CIntersectionPointDlg(const QString& line, QWidget* parent = nullptr);

    /// After OK, with the texts as they were typed.
    [[nodiscard]] QString Line() const { return cells_.join(u',') + u','; }

    void accept() override;

private:
    QStringList cells_;
};

} // namespace fieldcalc
