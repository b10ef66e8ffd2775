#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

class QListWidget;

namespace fieldcalc {

/// Converts result point files into one of the fixed column layouts, and stays open for the next one.
class CColumnLayoutDlg : public FormDialog {
public:
    /// The job's path, which may be empty, says where its custom formats are.
    explicit CColumnLayoutDlg(const QString& jobPath, QWidget* parent = nullptr);

    void accept() override;

private:
    void AddLayoutList();

    QListWidget* layouts_;
    QString source_;
    QString target_;
};

} // namespace fieldcalc
