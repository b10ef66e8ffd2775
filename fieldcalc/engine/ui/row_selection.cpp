#include "fieldcalc/engine/ui/row_selection.h"

#include "platform/prompts.h"

#include <QTableView>

#include <algorithm>
#include <tuple>

namespace fieldcalc {
namespace {

constexpr char caption[] = "信息提示";

} // namespace

std::vector<int> SelectedRows(const QTableView& list)
{
    std::vector<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::ranges::sort(rows);
    return rows;
}

std::vector<int> RequireSelection(const QTableView& list)
{
    std::vector<int> rows = SelectedRows(list);
    if (rows.empty()) {
        std::ignore =
            platform::AskYesNo("没有选中任何项,是否结束选择!\n", caption, platform::Icon::Information);
    }
    return rows;
}

void DeleteSelectedRows(QTableView& list, const std::function<void(int row)>& remove)
{
    int removed = 0;
    for (const int selected : RequireSelection(list)) {
        const int row = selected - removed;
        list.selectionModel()->setCurrentIndex(
            list.model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (platform::AskYesNo("确认是否删除!", caption)) {
            remove(row);
            list.clearSelection();
            ++removed;
        }
    }
}

} // namespace fieldcalc
