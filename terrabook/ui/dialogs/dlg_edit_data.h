#pragma once

#include "terrabook/project/project_edits.h"

#include <QDialog>

class QLineEdit;

namespace terrabook {

/// An entity's name and offsets.
class CDlgEditData : public QDialog {
public:
    CDlgEditData(const EditRequest& values, QWidget* parent);

    /// After OK, what was typed.
    [[nodiscard]] const EditRequest& Values() const { return values_; }

    void accept() override;

private:
    EditRequest values_;
    QLineEdit* name_;
    QLineEdit* direction_;
    QLineEdit* horizontalDistance_;
    QLineEdit* verticalDistance_;
};

} // namespace terrabook
