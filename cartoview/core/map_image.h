#pragma once

#include "cartoview/map_convert.h"

#include <QImage>

/// Pictures of the map. They are RGB32, and their pixels are the window's: (0, 0) is its corner.
namespace cartoview {

/// In the background colour; null when there is no memory for it.
[[nodiscard]] QImage BlankMap(QSize size, ColorRef background);
[[nodiscard]] QImage BlankMap(const GraphParameter& view);

/// What a picture of one view shows of another: shifted or stretched, and blank where it ends.
[[nodiscard]] QImage DrawChange(const QImage& picture, const GraphParameter& from, const GraphParameter& to);

/// Draws all pixels that do not have the key colour.
void DrawTransparentBlt(QPainter& painter, QPoint position, QImage picture, ColorRef key);

} // namespace cartoview
