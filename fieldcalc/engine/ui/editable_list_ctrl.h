#pragma once

#include "fieldcalc/engine/ui/number_edit.h"

#include <QTableWidget>

#include <map>
#include <optional>
#include <set>

namespace fieldcalc {

/// Whether the cell of any table holds a number by the rule. If not, the user is told and the cell
/// opens for editing with its whole text selected.
[[nodiscard]] bool CheckNumberCell(QTableWidget& table, int row, int column, NumberRule rule);

/// A table of texts with whole-row selection, whose cells are edited in place.
///
/// A click opens a cell; Tab and the arrow keys move on, also from inside the editor. Enter or leaving
/// the cell stores its text and Esc discards it; neither key reaches the dialog.
class CEditableListCtrl : public QTableWidget {
    Q_OBJECT

public:
    explicit CEditableListCtrl(QWidget* parent = nullptr);

    /// Left-aligned columns of that many pixels.
    void SetColumns(const QStringList& headings, int width);

    /// In pixels, but never less than the font needs. A negative height is ignored.
    void SetRowHeight(int height);

    /// At first every column is editable.
    void SetColumnEditable(int column, bool editable);

    /// The column's cells are typed numbers. At first a column takes any text.
    void SetNumberColumn(int column, NumberRule rule);

    /// Whether every cell of the number columns holds a number by its rule. If not, the first that does
    /// not is refused as `CheckNumberCell` does.
    [[nodiscard]] bool CheckNumbers();

    /// With `checked`, the first cell has a check box.
    void AppendRow(const QStringList& texts, std::optional<bool> checked = std::nullopt);

    /// Appends an empty row once the last one has a text in every column after the first.
    void GrowWhenFull();

    [[nodiscard]] QString CellText(int row, int column) const;
    [[nodiscard]] bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    [[nodiscard]] std::optional<int> SelectedRow() const;

    /// Opens the editor, unless there is no such cell or its column is read-only or too narrow to see.
    void EditCell(int row, int column);

    /// Stores and closes an open editor.
    void FinishEditing();

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class CellDelegate;

    [[nodiscard]] bool IsEditable(int column) const;
    bool MoveForKey(const QKeyEvent& key);
    void EditNextColumn(int step);

    std::set<int> readOnlyColumns_;
    std::map<int, NumberRule> numberColumns_;
};

} // namespace fieldcalc
