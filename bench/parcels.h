#pragma once

#include "cartoview/map_manage.h"

#include <QString>

/// The data of the shape benchmarks: ten-vertex polygons on a grid that fills 1600 x 1000 pixels.
namespace bench::parcels {

inline constexpr int count = 200'000;
inline constexpr QSize pixels{1600, 1000};
inline constexpr double metresPerPixel = 10;
inline constexpr cartoview::Coordinate southWest{3'000'000, 492'000};

/// Writes a shapefile with an integer and a text field, and returns the layer that fills and outlines it.
[[nodiscard]] cartoview::MapConfigItem Write(const QString& path);

} // namespace bench::parcels
