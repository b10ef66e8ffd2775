#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

namespace fieldcalc {

/// Rows of cell texts, from the worksheet's first row and column. Numbers have up to 15 significant digits.
using Sheet = QList<QStringList>;

/// By the sheets' names.
using Workbook = QMap<QString, Sheet>;

/// The first columns of every sheet of a *.xls file, which is only read. Nothing when it is no workbook.
/// A cell that holds a formula is empty.
[[nodiscard]] std::optional<Workbook> ReadWorkbook(const QString& path, int columnCount);

} // namespace fieldcalc
