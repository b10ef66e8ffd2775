#pragma once

#include <functional>
#include <vector>

class QTableView;

/// What the lists of points and of road lines do with their selected rows.
namespace fieldcalc {

/// From the top down.
[[nodiscard]] std::vector<int> SelectedRows(const QTableView& list);

/// The same, but without a selection the user is told.
[[nodiscard]] std::vector<int> RequireSelection(const QTableView& list);

/// Asks about each selected row, with that row alone selected. `remove` must take a confirmed row out
/// of the list.
void DeleteSelectedRows(QTableView& list, const std::function<void(int row)>& remove);

} // namespace fieldcalc
