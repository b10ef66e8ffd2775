#pragma once

#include "fieldcalc/engine/point_file_format.h"
#include "fieldcalc/engine/ui/form_dialog.h"

#include <optional>

class QListWidget;
class QPlainTextEdit;

namespace fieldcalc {

class Workspace;

/// Composes a point-file format. OK stores it in "format.set" and in the workspace's list.
class CFormatEditorDlg : public FormDialog {
public:
    /// `index` is the entry of the list to modify; without one, a format is created.
    CFormatEditorDlg(Workspace& workspace, std::optional<int> index, QWidget* parent = nullptr);

    void accept() override;

private:
    void AddItemControls();
    [[nodiscard]] QChar SelectedSeparator() const;
    void SetItemList(const QString& text);

    void OnAdd();
    void OnDeleteLast();
    void OnNewFormat();

    Workspace& workspace_;
    std::optional<int> index_;
    PointFileFormat format_;
    int separatorIndex_;

    QComboBox* separators_ = nullptr;
    QListWidget* items_ = nullptr;
    QPlainTextEdit* itemList_ = nullptr;
};

void ShowFormatFileWriteFailure();

} // namespace fieldcalc
