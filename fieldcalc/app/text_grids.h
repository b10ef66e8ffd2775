#pragma once

#include "fieldcalc/engine/geoid/grid_header.h"

#include <optional>
#include <span>
#include <vector>

/// Geoid grids that other programs write as blank-separated numbers.
namespace fieldcalc {

struct TextGrid {
    GridExtent extent;
    std::vector<float> nodes; ///< the northern row first, each from west to east
};

/// The numbers of a file, up to the first word that is none. Empty when the file cannot be read.
[[nodiscard]] std::optional<std::vector<double>> ReadNumbers(const QString& path);

// Each of these is empty unless the numbers are a whole, regular grid.

/// Records of point number, latitude and longitude (ddmmss, less any fraction of a second) and height.
[[nodiscard]] std::optional<TextGrid> ParseLeicaGrid(std::span<const double> numbers);

/// Records of point number, two other numbers, latitude and longitude (decimal degrees) and height.
[[nodiscard]] std::optional<TextGrid> ParseOutGrid(std::span<const double> numbers);

/// Four bounds and two steps, then the heights.
[[nodiscard]] std::optional<TextGrid> ParseGriGrid(std::span<const double> numbers);

} // namespace fieldcalc
