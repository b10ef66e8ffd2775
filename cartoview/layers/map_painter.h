#pragma once

#include "cartoview/color.h"
#include "cartoview/core/cancel_token.h"
#include "cartoview/layers/pixel_fill.h"
#include "cartoview/map_convert.h"

#include <QFont>
#include <QPen>
#include <QRectF>

#include <cmath>
#include <span>
#include <vector>

class QPainter;

namespace platform {
class GlyphCache;
}

namespace cartoview {

enum class Fill {
    Opaque,
    Blend, ///< the bitwise AND of the brush and the map beneath, which so shows through
};

/// A sans-serif font of that many pixels. Its edges are not smoothed: they would blend with the
/// background colour, which is later made transparent, and leave a fringe.
[[nodiscard]] QFont MapFont(int pixelHeight, QFont::Weight weight = QFont::Normal);

/// Paints shapes given in the world coordinates of a view, culled and clipped to its client rectangle.
///
/// `vertices` is any range of records with `x` (north) and `y` (east); a shape with a vertex that is not
/// finite is left out. It begins with no pen, no brush and black text in the plain label font, and
/// leaves the QPainter as it found it. On an image, it fills and outlines small shapes itself while
/// the QPainter's state would give the same pixels, and leaves them to QPainter otherwise.
class MapPainter {
public:
    MapPainter(QPainter& painter, const CMapConvert& view);
    ~MapPainter();
    Q_DISABLE_COPY_MOVE(MapPainter)

    /// Widths below 1 count as 1. Wider pens are several times slower.
    void SetPen(ColorRef color, int width = 1, Qt::PenStyle style = Qt::SolidLine);
    void SetNoPen();
    void SetBrush(ColorRef color);

    /// The pen and brush of selected features.
    void SetHighlight();

    /// Vertex numbers ask it every few hundred, and stop where it cancels; a render asks it between shapes.
    void SetCancellation(const CancelToken& cancel) { cancel_ = &cancel; }

    /// Vertex numbers below a thousand are drawn from these, which a drawing thread keeps from one render to
    /// the next; null draws them with QPainter. The pixels are the same.
    void SetGlyphs(platform::GlyphCache* glyphs);

    void SetFont(const QFont& font);
    void SetTextColor(ColorRef color) { textColor_ = color; }

    template <typename Vertices>
    void DrawPolyline(const Vertices& vertices)
    {
        StrokePath(Trace(vertices));
    }

    /// The polyline, closed.
    template <typename Vertices>
    void DrawOutline(const Vertices& vertices)
    {
        const Placement placement = Trace(vertices);
        if (placement != Placement::Outside) {
            path_.push_back(path_.front());
        }
        StrokePath(placement);
    }

    /// Filled by the odd-even rule and outlined with the pen.
    template <typename Vertices>
    void DrawPolygon(const Vertices& vertices, Fill fill = Fill::Opaque)
    {
        FillPath(Trace(vertices), fill);
    }

    /// For a polygon or outline whose vertices all lie between the corners `least` and `most`: when they
    /// all fall on one pixel, draws what the polygon would draw, that pixel in the pen, and returns true.
    /// A view of many small polygons saves converting their vertices.
    bool DrawIfDot(const Coordinate& least, const Coordinate& most);

    /// A point mark that reaches `halfSize` pixels from its centre, with the pen and the brush.
    void DrawSquare(QPoint centre, int halfSize);

    /// One line of text, of which the side or corner named by `alignment` lies at the anchor.
    void DrawText(QPoint anchor, const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    /// A point's label, to the right of its mark.
    void DrawPointLabel(QPoint point, const QString& text);

    /// 1, 2, 3... at the vertices; a vertex that is not finite keeps its number but shows none.
    template <typename Vertices>
    void DrawVertexNumbers(const Vertices& vertices, Qt::Alignment alignment)
    {
        // A text costs as much as a shape of hundreds of vertices.
        constexpr int numbersBetweenLooks = 256;
        const TextPen pen(painter_, textColor_);
        int number = 0;
        for (const auto& vertex : vertices) {
            ++number;
            if (number % numbersBetweenLooks == 0 && cancel_ != nullptr && cancel_->IsCancelled()) {
                return;
            }
            if (std::isfinite(vertex.x + vertex.y)) {
                DrawNumber(ToPixel(vertex), number, alignment);
            }
        }
    }

    template <typename Vertex>
    [[nodiscard]] QPoint ToPixel(const Vertex& vertex) const
    {
        return view_.WorldToClient(Coordinate{vertex.x, vertex.y});
    }

private:
    enum class Placement { Outside, Inside, Crossing };

    /// The painter's pen in the text colour while it lasts.
    class TextPen {
    public:
        TextPen(QPainter& painter, ColorRef color);
        ~TextPen();
        Q_DISABLE_COPY_MOVE(TextPen)

    private:
        QPainter& painter_;
        QPen kept_;
    };

    template <typename Vertices>
    Placement Trace(const Vertices& vertices)
    {
        path_.clear();
        for (const auto& vertex : vertices) {
            path_.push_back(view_.WorldToExactClient(vertex.x, vertex.y));
        }
        return PlacePath();
    }

    [[nodiscard]] Placement PlacePath() const;
    void StrokePath(Placement placement);
    void FillPath(Placement placement, Fill fill);
    void RoundToPixels(std::span<const QPointF> points);
    void StrokePixels();
    void StrokeRing();
    void SetPenReach(int pixels);
    [[nodiscard]] bool DrawsPixels() const;
    [[nodiscard]] bool Reaches(QPoint anchor) const;

    /// With the pen of the text.
    void DrawNumber(QPoint anchor, int number, Qt::Alignment alignment);

    QPainter& painter_;
    CMapConvert view_;
    QRectF window_; ///< the client rectangle and a margin from which the pen cannot reach into it
    ColorRef textColor_ = 0;
    const CancelToken* cancel_ = nullptr; ///< none: never stops
    platform::GlyphCache* glyphs_ = nullptr;
    QPen noPen_{Qt::NoPen};
    std::optional<PixelFill> pixelFill_; ///< where the painter allows it

    // Kept between shapes to save two allocations for each.
    std::vector<QPointF> path_;
    std::vector<QPoint> pixels_;
};

} // namespace cartoview
