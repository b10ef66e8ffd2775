#pragma once

#include <QImage>

namespace platform {

/// Writes a BMP file with 32 bits per pixel and no resolution, which QImage's own writer cannot.
/// False for a null image, and when the file cannot be written.
[[nodiscard]] bool WriteBitmapFile(const QString& path, const QImage& image);

} // namespace platform
