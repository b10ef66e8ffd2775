#pragma once

#include "fieldcalc/app/conversion_result.h"
#include "fieldcalc/app/workbook.h"

/// A road's table of straights and curves, as designers hand it over in a workbook.
namespace fieldcalc {

/// "K12+345.678" in metres. A "-" before the "+" makes it negative; a text without "+" is metres.
[[nodiscard]] double ParseChainageText(const QString& text);

/// One line of an intersection file for each point of the table.
[[nodiscard]] QStringList CurveTableLines(const Workbook& workbook);

/// Writes the intersection file of those lines. They are `Malformed` when there are none, or when one lacks
/// a coordinate (a formula cell reads as empty) and so would bend the road to 0.
ConversionResult WriteCurveTable(const QStringList& points, const QString& source, const QString& target);

/// The same for a *.xls file.
ConversionResult ImportCurveTable(const QString& source, const QString& target);

} // namespace fieldcalc
