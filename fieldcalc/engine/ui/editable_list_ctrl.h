#pragma once

#include <QTableWidget>

#include <optional>
#include <set>

namespace fieldcalc {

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
};

} // namespace fieldcalc
