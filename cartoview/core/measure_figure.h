#pragma once

#include "cartoview/map_convert.h"

#include <span>

class QPainter;

namespace cartoview {

/// The line through measured points with each leg's length and the running total; from three points
/// on, also the closing edge and the area.
void PaintMeasurement(QPainter& painter, const CMapConvert& view, std::span<const Coordinate> points);

} // namespace cartoview
