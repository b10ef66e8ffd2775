#pragma once

#include <QImage>

namespace platform {

/// Whether the header gives the size of the pixel rows, or 0 in its place. Both are valid.
enum class PixelByteCount { Stated, Omitted };

/// Writes a BMP file with 32 bits per pixel and no resolution, which QImage's own writer cannot.
/// False for a null image, and when the file cannot be written.
[[nodiscard]] bool WriteBitmapFile(const QString& path, const QImage& image,
                                   PixelByteCount byteCount = PixelByteCount::Stated);

} // namespace platform
