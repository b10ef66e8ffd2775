#pragma once

#include "fieldcalc/engine/parameter_sets.h"

#include <QString>

#include <optional>
#include <vector>

/// Fits and converts the heights of a point file without a job. The surface is kept in a file of its own.
namespace fieldcalc {

/// The texts of one point. Any that is no number counts as 0.
struct HeightTableRow {
    QString name;
    QString x;
    QString y;
    QString height;         ///< ellipsoidal
    QString levelledHeight; ///< known for the points that take part in the fit
    QString fittedHeight;
    QString code;
};

using HeightTable = std::vector<HeightTableRow>;

/// From lines of name, x, y, H and code. Empty when the file cannot be read.
[[nodiscard]] std::optional<HeightTable> ReadHeightTable(const QString& path);

/// Through the rows whose levelled height is not 0. Empty, after telling the user, when they determine none.
[[nodiscard]] std::optional<HeightFit> FitHeightTable(const HeightTable& table);

/// The table with every row's fitted height.
[[nodiscard]] HeightTable ConvertHeights(HeightTable table, const HeightFit& fit);

/// "pts1.dat" for "pts.DAT": the points with their fitted heights in place of H.
[[nodiscard]] QString ConvertedHeightsPath(const QString& pointFilePath);
[[nodiscard]] bool WriteConvertedHeights(const QString& path, const HeightTable& table);

/// "par.txt" in the program folder: one line of A0 to A5, X0 and Y0.
[[nodiscard]] QString CoefficientFilePath();
[[nodiscard]] bool WriteCoefficientFile(const HeightFit& fit);
[[nodiscard]] std::optional<HeightFit> ReadCoefficientFile();

} // namespace fieldcalc
