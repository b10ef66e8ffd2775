#pragma once

#include "geodesy/coordinates.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace fieldcalc {

/// Where two straights meet, with the curve that rounds the corner. The road's two ends have no curve.
struct IntersectionPoint {
    QString name{};
    geodesy::NorthEast point{};
    double entryLength = 0; ///< of the spiral before the arc
    double radius = 0;      ///< positive whichever way the road turns; 0 for no curve
    double exitLength = 0;
    double chainage = 0;
};

struct IntersectionConversion {
    std::vector<IntersectionPoint> points;
    QStringList elementLines; ///< the whole element file; empty for fewer than three points
    bool fits = false;        ///< each curve has room for its spirals, and each straight for its curves
};

/// A point's line of an intersection file, as its check and its conversion read it: the name, then
/// north, east, spiral in, radius, spiral out and chainage, between commas. Empty when one of the six
/// holds other text than a number or nothing, or when the line holds no comma.
[[nodiscard]] std::optional<IntersectionPoint> ReadIntersectionPoint(const QString& line);

/// The start chainage that the first line of a user road file (*.dy) gives, split by `UserRoadFields`.
[[nodiscard]] std::optional<double> UserRoadStart(const QStringList& fields);

/// A point of a user road file's later line: name, east, north, radius, spiral in and spiral out. Its
/// chainage is left to the conversion.
[[nodiscard]] std::optional<IntersectionPoint> ReadUserRoadPoint(const QStringList& fields);

/// Turns the lines of an intersection file (*.ip) into those of the same road's element file.
[[nodiscard]] IntersectionConversion ConvertIntersectionLines(QStringList lines);

/// Turns the text of a user road file (*.dy) into the lines of an intersection file.
[[nodiscard]] QStringList ConvertUserRoadText(const QString& text);

} // namespace fieldcalc
