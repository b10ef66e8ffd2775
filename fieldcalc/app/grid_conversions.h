#pragma once

#include "fieldcalc/app/conversion_result.h"

/// Other programs' geoid heights as TGF and GGF grids. Only a whole grid of two or more rows is written.
namespace fieldcalc {

ConversionResult LeicaTextToTgf(const QString& source, const QString& target);
ConversionResult LeicaTextToGgf(const QString& source, const QString& target);
ConversionResult OutToTgf(const QString& source, const QString& target);
ConversionResult GriToTgf(const QString& source, const QString& target);
ConversionResult GriToGgf(const QString& source, const QString& target);

/// Also lists the nodes in "abcd.csv" in the program folder, if it can.
ConversionResult GgfToTgf(const QString& source, const QString& target);

/// Also writes the bare nodes to a *.GGG file beside the target and, if it can, lists them in "aa.txt"
/// in the program folder.
ConversionResult CsvToGgf(const QString& source, const QString& target);

/// The first seven rows of a *.geo file of 421 columns, as text.
ConversionResult GeoToText(const QString& source, const QString& target);

} // namespace fieldcalc
