#pragma once

#include <QStringList>

#include <optional>

/// The lines of an intersection file as an engineer enters and reads them.
namespace fieldcalc {

/// The seven texts of a line: name, north, east, entry spiral, radius, exit spiral and chainage.
[[nodiscard]] QStringList IntersectionCells(const QString& line);

/// Whether a point has a spiral length but a radius of 0 or none. Between two other points that would
/// drop its spirals and leave a sharp corner; the ends of a road have no curve.
[[nodiscard]] bool HasSpiralWithoutRadius(const QStringList& cells);

/// The first line, not counting the ends, of a point that has a spiral without a radius.
[[nodiscard]] std::optional<int> FirstInnerSpiralWithoutRadius(const QStringList& lines);

/// The lines in the form in which they are saved.
[[nodiscard]] QStringList SavedIntersectionLines(const QStringList& lines);

} // namespace fieldcalc
