#pragma once

#include "fieldcalc/app/conversion_result.h"
#include "fieldcalc/app/workbook.h"

/// A road's table of straights and curves, as designers hand it over in a workbook.
namespace fieldcalc {

/// "K12+345.678" in metres. A "-" before the "+" makes it negative; a text without "+" is metres.
[[nodiscard]] double ParseChainageText(const QString& text);

/// One line of an intersection file for each point of the table.
[[nodiscard]] QStringList CurveTableLines(const Workbook& workbook);

/// Writes the intersection file of a *.xls file. A workbook without a point is `Malformed`.
ConversionResult ImportCurveTable(const QString& source, const QString& target);

} // namespace fieldcalc
