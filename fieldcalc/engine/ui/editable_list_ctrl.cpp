#include "fieldcalc/engine/ui/editable_list_ctrl.h"

#include "platform/prompts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace fieldcalc {

/// Takes the list's keys before the editor sees them. Qt's editor widens with its text by itself.
class CEditableListCtrl::CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(CEditableListCtrl* list) : QStyledItemDelegate(list), list_(list) {}

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
                list_->FinishEditing();
                return true;
            }
            if (list_->MoveForKey(key)) {
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    CEditableListCtrl* list_;
};

bool CheckNumberCell(QTableWidget& table, int row, int column, NumberRule rule)
{
    const QTableWidgetItem* cell = table.item(row, column);
    const QString complaint = NumberComplaint(cell != nullptr ? cell->text() : QString(), rule);
    if (complaint.isEmpty()) {
        return true;
    }
    // First the message: while it is up the table closes and deletes any editor that loses the focus.
    platform::ShowMessage(complaint, {}, platform::Icon::Warning);
    const QModelIndex index = table.model()->index(row, column);
    table.setCurrentIndex(index);
    table.scrollTo(index);
    table.edit(index);
    if (auto* editor = qobject_cast<QLineEdit*>(table.indexWidget(index))) {
        platform::SelectForRetyping(*editor);
    }
    return false;
}

CEditableListCtrl::CEditableListCtrl(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);

    connect(this, &QTableWidget::cellClicked, this, &CEditableListCtrl::EditCell);
    for (const QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::actionTriggered, this, &CEditableListCtrl::FinishEditing);
    }
}

void CEditableListCtrl::SetColumns(const QStringList& headings, int width)
{
    setColumnCount(static_cast<int>(headings.size()));
    setHorizontalHeaderLabels(headings);
    for (int column = 0; column < columnCount(); ++column) {
        setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
    }
}

void CEditableListCtrl::SetRowHeight(int height)
{
    if (height >= 0) {
        verticalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setDefaultSectionSize(std::max(height, fontMetrics().height()));
    }
}

void CEditableListCtrl::SetColumnEditable(int column, bool editable)
{
    if (editable) {
        readOnlyColumns_.erase(column);
    } else {
        readOnlyColumns_.insert(column);
    }
}

void CEditableListCtrl::SetNumberColumn(int column, NumberRule rule)
{
    numberColumns_[column] = rule;
}

bool CEditableListCtrl::CheckNumbers()
{
    FinishEditing();
    for (int row = 0; row < rowCount(); ++row) {
        for (const auto& [column, rule] : numberColumns_) {
            if (!CheckNumberCell(*this, row, column, rule)) {
                return false;
            }
        }
    }
    return true;
}

void CEditableListCtrl::AppendRow(const QStringList& texts, std::optional<bool> checked)
{
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < columnCount(); ++column) {
        setItem(row, column, new QTableWidgetItem(texts.value(column)));
    }
    if (checked) {
        SetChecked(row, *checked);
    }
}

void CEditableListCtrl::GrowWhenFull()
{
    for (int column = 1; column < columnCount(); ++column) {
        if (CellText(rowCount() - 1, column).isEmpty()) {
            return;
        }
    }
    AppendRow({});
}

QString CEditableListCtrl::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

bool CEditableListCtrl::IsChecked(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    return cell != nullptr && cell->checkState() == Qt::Checked;
}

void CEditableListCtrl::SetChecked(int row, bool checked)
{
    if (QTableWidgetItem* cell = item(row, 0)) {
        cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

std::optional<int> CEditableListCtrl::SelectedRow() const
{
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return selected.first().row();
}

void CEditableListCtrl::EditCell(int row, int column)
{
    FinishEditing();
    const QModelIndex cell = model()->index(row, column);
    if (cell.isValid() && IsEditable(column)) {
        setCurrentIndex(cell);
        scrollTo(cell);
        edit(cell);
    }
}

void CEditableListCtrl::FinishEditing()
{
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Tab never gets as far as keyPressEvent.
bool CEditableListCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && MoveForKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QTableWidget::event(event);
}

void CEditableListCtrl::wheelEvent(QWheelEvent* event)
{
    FinishEditing();
    QTableWidget::wheelEvent(event);
}

bool CEditableListCtrl::IsEditable(int column) const
{
    constexpr int narrowestEditableColumn = 5;
    return !readOnlyColumns_.contains(column) && columnWidth(column) >= narrowestEditableColumn;
}

bool CEditableListCtrl::MoveForKey(const QKeyEvent& key)
{
    if (!currentIndex().isValid() || key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Right:
        EditNextColumn(1);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
        EditNextColumn(-1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        FinishEditing();
        setCurrentCell(std::clamp(currentRow() + (key.key() == Qt::Key_Up ? -1 : 1), 0, rowCount() - 1),
                       currentColumn());
        EditCell(currentRow(), currentColumn());
        return true;
    default:
        return false;
    }
}

void CEditableListCtrl::EditNextColumn(int step)
{
    const int count = columnCount();
    for (int distance = 1; distance < count; ++distance) {
        const int column = (currentColumn() + count + step * distance) % count;
        if (IsEditable(column)) {
            EditCell(currentRow(), column);
            return;
        }
    }
}

} // namespace fieldcalc
