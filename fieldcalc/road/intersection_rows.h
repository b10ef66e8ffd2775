#pragma once

#include <QStringList>

#include <optional>

/// The lines of an intersection file as an engineer enters and reads them.
namespace fieldcalc {

/// The seven texts of a line: name, north, east, entry spiral, radius, exit spiral and chainage.
[[nodiscard]] QStringList IntersectionCells(const QString& line);

/// Whether the point of these cells has a spiral length but no curve, as the conversion reads it.
[[nodiscard]] bool HasSpiralWithoutRadius(const QStringList& cells);

/// The first line, not counting the ends, of a point that has a spiral without a radius.
[[nodiscard]] std::optional<int> FirstInnerSpiralWithoutRadius(const QStringList& lines);

/// The lines in the form in which they are saved.
[[nodiscard]] QStringList SavedIntersectionLines(const QStringList& lines);

} // namespace fieldcalc
