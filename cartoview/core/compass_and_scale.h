#pragma once

#include "cartoview/map_convert.h"

class QPainter;

/// Both are drawn in the inverse of the background colour, and not at all for a size of 0 or less.
namespace cartoview {

/// In the top-right corner, `size` pixels wide.
void PaintNorthArrow(QPainter& painter, const GraphParameter& view, int size);

/// In the bottom-right corner, three times `size` long and labelled with its length on the ground.
void PaintScaleBar(QPainter& painter, const GraphParameter& view, int size);

} // namespace cartoview
