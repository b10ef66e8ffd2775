#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/road/road_result.h"

namespace fieldcalc {

/// Takes one intersection point, starting from a line of an intersection file, which may be empty.
/// An `inner` point, one between two others, needs a radius where it has a spiral.
class CIntersectionPointDlg : public FormDialog {
public:
    explicit CIntersectionPointDlg(const QString& line, bool inner = false, QWidget* parent = nullptr);

    /// After OK, with the texts as they were typed.
    [[nodiscard]] QString Line() const { return cells_.join(u',') + u','; }

    void accept() override;

private:
    QStringList cells_;
    bool inner_;
};

} // namespace fieldcalc
