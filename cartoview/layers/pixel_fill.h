#pragma once

#include <QPoint>
#include <QRgb>

#include <optional>
#include <span>
#include <vector>

class QImage;
class QPainter;

namespace cartoview {

/// The pixels of a 32-bit image, taken once: QImage::scanLine checks for sharing at every call.
struct PixelRows {
    unsigned char* first;
    qsizetype stride;
    int width;
    int height;

    [[nodiscard]] QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(first + y * stride); }
};

/// Fills polygons of whole-pixel vertices and draws one-pixel lines straight into the scanlines of a
/// 32-bit image, with exactly the pixels that QPainter's raster engine gives for them: an aliased
/// odd-even fill sampled at pixel centres, and the aliased stroke of a solid pen one pixel wide, with
/// its end pixels and joins.
///
/// A map of a whole district draws hundreds of thousands of polygons a few pixels across, for which
/// QPainter spends most of its time setting up. MapPainter draws with this where `For` finds a painter
/// on such an image with nothing that would change the pixels (no transform, clip, smoothing or
/// opacity), and only shapes that lie wholly inside the image; everything else goes to QPainter.
class PixelFill {
public:
    /// Empty unless the painter draws, untransformed and unclipped, on an unshared RGB32 or premultiplied
    /// ARGB32 image no more than 16384 pixels on a side.
    [[nodiscard]] static std::optional<PixelFill> For(QPainter& painter);

    /// Whether the painter still draws as it did for `For`: untransformed, unclipped, aliased, opaque,
    /// by source-over, on the same unshared rows. Cheap enough to ask for every shape.
    [[nodiscard]] bool Allows(const QPainter& painter) const;

    /// Whether every point lies on a pixel of the image.
    [[nodiscard]] bool Holds(std::span<const QPoint> points) const;

    /// The polygon, closed, by the odd-even rule, in an opaque colour or combined with the image by a
    /// bitwise AND. Draws nothing for fewer than three points or for any point not held.
    void Fill(std::span<const QPoint> polygon, QRgb color, bool andWithImage);

    /// The polyline in an opaque colour, with round caps unless `closed`, as for a pen of width 1; a
    /// closed one also joins the last point to the first. Draws nothing for any point not held.
    void Stroke(std::span<const QPoint> polyline, QRgb color, bool closed);

    void Dot(QPoint pixel, QRgb color);

private:
    explicit PixelFill(QImage& image);

    struct Edge {
        int x; ///< 16.16, of the first row's centre, half a pixel to the right
        int step;
        int top;
        int bottom;
    };

    const QImage* image_;
    PixelRows rows_;
    std::vector<Edge> edges_;
    std::vector<int> crossings_;
};

} // namespace cartoview
