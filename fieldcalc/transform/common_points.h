#pragma once

#include "geodesy/coordinates.h"

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

/// Points known in two systems, from which a parameter set is computed, and the files that keep them.
namespace fieldcalc {

/// One row of a calculation's list. It holds texts, so that what the user sees is what is computed and saved.
struct CommonPoint {
    bool checked = false; ///< takes part in the solution
    QString name;
    QStringList cells; ///< the known values, then the results of the last computation

    /// 0 for a cell that is missing or no number.
    [[nodiscard]] double Number(qsizetype cell) const;

    bool operator==(const CommonPoint&) const = default;
};

using CommonPoints = std::vector<CommonPoint>;

struct CommonPointColumn {
    QString heading;
    int decimals = 0;
    int fileWidth = 0; ///< the least number of bytes
    bool dms = false;  ///< an angle in dd.mmss
};

/// The cells of one calculation, in its list and in its file.
struct CommonPointFormat {
    QString extension;
    std::vector<CommonPointColumn> columns;

    /// A text for every column, with its decimals. Missing values count as 0.
    [[nodiscard]] QStringList Cells(const std::vector<double>& values) const;

    /// Empty when the file cannot be read. No line is refused: what is no number counts as 0.
    [[nodiscard]] std::optional<CommonPoints> Read(const QString& path) const;
    [[nodiscard]] bool Write(const QString& path, const CommonPoints& points) const;
};

/// A parameter set, and the points with the results that it gives for each, checked or not.
template <typename Parameters>
struct CommonPointSolution {
    Parameters parameters;
    CommonPoints points;
};

/// Whether three or more positions lie within a millimetre of one line. The rounding of their last digit
/// would then decide the solution, though the equations are not quite singular.
[[nodiscard]] bool LieOnOneLine(std::span<const geodesy::CartesianPoint> positions);

} // namespace fieldcalc
