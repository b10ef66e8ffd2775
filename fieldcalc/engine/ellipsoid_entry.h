#pragma once

#include <QString>

#include <vector>

namespace fieldcalc {

/// One row of an ellipsoid table.
struct EllipsoidEntry {
    QString name;
    QString longName;
    double semiMajorAxis = 0; ///< metres
    double inverseFlattening = 0;

    bool operator==(const EllipsoidEntry&) const = default;
};

/// The built-in ellipsoids. Jobs store row numbers, so the order is fixed.
[[nodiscard]] const std::vector<EllipsoidEntry>& StandardEllipsoids();

/// In the form of "ellipsoid.elp": a line of name, a, 1/f and long name for each row, each number with
/// all its digits.
bool WriteEllipsoidFile(const QString& path, const std::vector<EllipsoidEntry>& rows);

} // namespace fieldcalc
