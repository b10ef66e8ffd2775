#pragma once

#include <QSize>
#include <QString>

class QPainter;

namespace terrabook {

/// In the top right corner of a picture of that size.
void DrawNorthArrow(QPainter& painter, QSize picture);

/// In the bottom right corner. The scale is in metres per pixel.
void DrawScaleBar(QPainter& painter, QSize picture, double scale);

/// The ground that the whole bar covers.
[[nodiscard]] QString ScaleBarText(double scale);

} // namespace terrabook
