#pragma once

#include "cartoview/map_config.h"

#include <QString>

namespace cartoview {

/// Squares of one plane type `Parcel`, entities `P0`, `P1`, …, four vertices each, laid out in rows of
/// `columns`; after `rows` rows the grid starts again over the first. Metres of the plane.
struct SquareGrid {
    int count = 0;
    int columns = 1;
    int rows = 1;
    double north = 0; ///< of the first square's south-west corner
    double east = 0;
    double rowStep = 0;    ///< north from one row to the next
    double columnStep = 0; ///< east from one square to the next
    double side = 0;
};

/// GCD files of planes of one type, written with SQL's recursion so that even large ones are quick.
/// They are selectable and visible layers.
[[nodiscard]] MapConfigItem WriteSquares(const QString& path, const SquareGrid& grid);

/// One plane `F` of type `Field` of `count` vertices on a circle.
[[nodiscard]] MapConfigItem WriteRing(const QString& path, int count, double north, double east,
                                      double radius);

} // namespace cartoview
