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
    /// Of the first point between two others that `HasSpiralWithoutRadius`, counted from 1; the conversion
    /// stops there, with no element lines.
    std::optional<int> spiralWithoutRadiusLine{};
};

/// Whether the road is rounded at the point, which takes a radius above a micrometre.
[[nodiscard]] bool HasCurve(const IntersectionPoint& point);

/// Whether a point has a spiral length but no curve. Between two other points that would drop its spirals
/// and leave a sharp corner; the ends of a road have no curve.
[[nodiscard]] bool HasSpiralWithoutRadius(const IntersectionPoint& point);

/// A point's line of an intersection file, as its check and its conversion read it: the name, then
/// north, east, spiral in, radius, spiral out and chainage, between commas. Empty when one of the six
/// holds other text than a number or nothing, when the line holds no comma, or when it holds nothing else.
[[nodiscard]] std::optional<IntersectionPoint> ReadIntersectionPoint(const QString& line);

/// The start chainage that the first line of a user road file (*.dy) gives, split by `UserRoadFields`.
[[nodiscard]] std::optional<double> UserRoadStart(const QStringList& fields);

/// A point of a user road file's later line: name, east, north, radius, spiral in and spiral out. Its
/// chainage is left to the conversion.
[[nodiscard]] std::optional<IntersectionPoint> ReadUserRoadPoint(const QStringList& fields);

/// Turns the lines of an intersection file (*.ip) into those of the same road's element file.
[[nodiscard]] IntersectionConversion ConvertIntersectionLines(const QStringList& fileLines);

/// Turns the text of a user road file (*.dy) into the lines of an intersection file.
[[nodiscard]] QStringList ConvertUserRoadText(const QString& text);

} // namespace fieldcalc
