#pragma once

#include <QStringList>

/// The lines of an intersection file as an engineer enters and reads them.
namespace fieldcalc {

/// The seven texts of a line: name, north, east, entry spiral, radius, exit spiral and chainage.
[[nodiscard]] QStringList IntersectionCells(const QString& line);

/// The lines in the form in which they are saved.
[[nodiscard]] QStringList SavedIntersectionLines(const QStringList& lines);

} // namespace fieldcalc
