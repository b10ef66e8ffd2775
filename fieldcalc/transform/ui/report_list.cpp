#include "fieldcalc/transform/ui/report_list.h"

#include "fieldcalc/engine/ui/row_selection.h"
#include "platform/prompts.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace fieldcalc {

ReportList::ReportList(const std::vector<Column>& columns, SelectionMode mode)
    : QTableWidget(0, static_cast<int>(columns.size()))
{
    setObjectName("list");
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(mode);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(true);

    int index = 0;
    for (const Column& column : columns) {
        setHorizontalHeaderItem(index, new QTableWidgetItem(column.heading));
        setColumnWidth(index, std::max(column.width, horizontalHeader()->sectionSizeHint(index)));
        ++index;
    }
}

std::optional<int> ReportList::FirstSelectedRow() const
{
    const std::vector<int> rows = SelectedRows(*this);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::optional<int> ReportList::RequireSelectedRow(const QString& complaint) const
{
    const std::optional<int> row = FirstSelectedRow();
    if (!row) {
        platform::ShowInformation(complaint, "提示");
    }
    return row;
}

QSize ReportList::sizeHint() const
{
    constexpr int visibleRows = 11;
    return {horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            visibleRows * verticalHeader()->defaultSectionSize()};
}

void ReportList::SetRowCount(int count)
{
    if (count != rowCount()) {
        selectionModel()->clear();
        setRowCount(count);
    }
}

void ReportList::SetRow(int row, const QStringList& texts)
{
    for (int column = 0; column < columnCount(); ++column) {
        auto* cell = new QTableWidgetItem(texts.value(column));
        cell->setTextAlignment(Qt::AlignCenter);
        setItem(row, column, cell);
    }
}

void ReportList::WidenColumns()
{
    for (int column = 0; column < columnCount(); ++column) {
        setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
    }
}

} // namespace fieldcalc
