#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

#include <optional>

class QListWidget;

namespace fieldcalc {

class Workspace;

/// Lists the formats of "format.set" for choosing one. Editing and deleting take effect at once, in
/// the file and in the workspace, and need the workspace's list to have been loaded.
class CFormatSelectDlg : public FormDialog {
public:
    CFormatSelectDlg(Workspace& workspace, int index, QWidget* parent = nullptr);

    /// 0 when nothing is selected.
    [[nodiscard]] int ChosenIndex() const { return SelectedIndex().value_or(0); }

private:
    [[nodiscard]] std::optional<int> SelectedIndex() const;
    [[nodiscard]] std::optional<int> LoadedIndex() const;
    [[nodiscard]] std::optional<int> IndexToChange(const QString& unselectedText,
                                                   const QString& fixedText) const;
    void ShowSelection();

    void OnDelete();
    void OnEdit();

    Workspace& workspace_;
    QListWidget* formats_;
    QLineEdit* itemList_;
};

} // namespace fieldcalc
