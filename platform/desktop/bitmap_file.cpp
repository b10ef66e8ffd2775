#include "platform/desktop/bitmap_file.h"

#include "platform/binary.h"
#include "platform/output_file.h"

#include <cstdint>

namespace platform {
namespace {

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
constexpr int pixelsOffset = fileHeaderSize + infoHeaderSize;

QByteArray Headers(const QImage& pixels, PixelByteCount byteCount)
{
    BinaryWriter headers(pixelsOffset);
    headers.PutBytes(0, "BM");
    headers.Put<std::uint32_t>(2, pixelsOffset + pixels.sizeInBytes());
    headers.Put<std::uint32_t>(10, pixelsOffset);
    headers.Put<std::uint32_t>(14, infoHeaderSize);
    headers.Put<std::int32_t>(18, pixels.width());
    headers.Put<std::int32_t>(22, pixels.height());
    headers.Put<std::uint16_t>(26, 1); // planes
    headers.Put<std::uint16_t>(28, pixels.depth());
    headers.Put<std::uint32_t>(34, byteCount == PixelByteCount::Stated ? pixels.sizeInBytes() : 0);
    return headers.Bytes();
}

} // namespace

bool WriteBitmapFile(const QString& path, const QImage& image, PixelByteCount byteCount)
{
    if (image.isNull()) {
        return false;
    }
    // The file has the bottom row first, and blue, green, red in each pixel.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBX8888).rgbSwapped().mirrored();
    OutputFile file(path);
    file.Write(Headers(pixels, byteCount));
    file.Write({pixels.constBits(), pixels.sizeInBytes()});
    return file.Commit();
}

} // namespace platform
