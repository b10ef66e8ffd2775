#include "cartoview/layers/map_painter.h"

#include "cartoview/layers/clipping.h"
#include "platform/desktop/glyph_cache.h"

#include <QPainter>

#include <algorithm>

namespace cartoview {
namespace {

constexpr int plainLabelHeight = 14;

/// Sizes come from files and hosts; beyond this they only overflow.
constexpr int largestSize = 4096;

/// No label reaches into the view from farther away.
constexpr int longestLabel = 4096;

/// Pixels. Up to here clipping cannot overflow.
constexpr double farthestVertex = 1e100;

/// No more than two pixels wide or high, as most polygons are in a view of a whole district.
bool IsAllOutline(std::span<const QPoint> polygon)
{
    const auto [left, right] = std::ranges::minmax(polygon, {}, [](QPoint pixel) { return pixel.x(); });
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, [](QPoint pixel) { return pixel.y(); });
    return right.x() - left.x() <= 1 || bottom.y() - top.y() <= 1;
}

bool IsOpaqueSolid(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

/// What PixelFill strokes as QPainter does.
bool IsPixelPen(const QPen& pen)
{
    return pen.style() == Qt::SolidLine && (pen.widthF() == 1 || pen.widthF() == 0) &&
           pen.capStyle() == Qt::RoundCap && pen.joinStyle() == Qt::RoundJoin && IsOpaqueSolid(pen.brush());
}

} // namespace

QFont MapFont(int pixelHeight, QFont::Weight weight)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setPixelSize(std::clamp(pixelHeight, 1, largestSize));
    font.setWeight(weight);
    return font;
}

MapPainter::MapPainter(QPainter& painter, const CMapConvert& view)
    : painter_(painter), view_(view), pixelFill_(PixelFill::For(painter))
{
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    SetNoPen();
    SetFont(MapFont(plainLabelHeight));
}

MapPainter::~MapPainter()
{
    painter_.restore();
}

void MapPainter::SetPen(ColorRef color, int width, Qt::PenStyle style)
{
    width = std::clamp(width, 1, largestSize);
    painter_.setPen(QPen(ToQColor(color), width, style, Qt::RoundCap, Qt::RoundJoin));
    SetPenReach(width);
}

void MapPainter::SetNoPen()
{
    painter_.setPen(noPen_);
    SetPenReach(0);
}

void MapPainter::SetPenReach(int pixels)
{
    constexpr int roundingRoom = 2;
    const int margin = pixels + roundingRoom;
    window_ = QRectF(view_.GetClientRect().ToQRect()).adjusted(-margin, -margin, margin, margin);
}

void MapPainter::SetBrush(ColorRef color)
{
    const QColor wanted = ToQColor(color);
    if (painter_.brush().style() != Qt::SolidPattern || painter_.brush().color() != wanted) {
        painter_.setBrush(wanted);
    }
}

void MapPainter::SetHighlight()
{
    SetPen(MakeColorRef(255, 0, 0), 2);
    SetBrush(MakeColorRef(202, 142, 194));
}

void MapPainter::SetGlyphs(platform::GlyphCache* glyphs)
{
    glyphs_ = glyphs;
    if (glyphs_ != nullptr) {
        glyphs_->SetFont(painter_, painter_.font());
    }
}

void MapPainter::SetFont(const QFont& font)
{
    if (glyphs_ != nullptr) {
        glyphs_->SetFont(painter_, font);
    } else {
        painter_.setFont(font);
    }
}

MapPainter::Placement MapPainter::PlacePath() const
{
    if (path_.empty()) {
        return Placement::Outside;
    }
    QPointF least = path_.front();
    QPointF most = least;
    for (const QPointF& point : path_) {
        if (!(point.manhattanLength() < farthestVertex)) {
            return Placement::Outside;
        }
        least = {std::min(least.x(), point.x()), std::min(least.y(), point.y())};
        most = {std::max(most.x(), point.x()), std::max(most.y(), point.y())};
    }
    if (most.x() < window_.left() || least.x() > window_.right() || most.y() < window_.top() ||
        least.y() > window_.bottom()) {
        return Placement::Outside;
    }
    return window_.contains(least) && window_.contains(most) ? Placement::Inside : Placement::Crossing;
}

void MapPainter::RoundToPixels(std::span<const QPointF> points)
{
    pixels_.clear();
    for (const QPointF& point : points) {
        const QPoint pixel = point.toPoint();
        if (pixels_.empty() || pixel != pixels_.back()) {
            pixels_.push_back(pixel);
        }
    }
}

bool MapPainter::DrawsPixels() const
{
    return pixelFill_ && pixelFill_->Allows(painter_) && pixelFill_->Holds(pixels_);
}

void MapPainter::StrokePixels()
{
    const QPen& pen = painter_.pen();
    if (IsPixelPen(pen) && DrawsPixels()) {
        if (pixels_.size() == 1) {
            pixelFill_->Dot(pixels_.front(), pen.color().rgba());
        } else {
            pixelFill_->Stroke(pixels_, pen.color().rgba(), false);
        }
    } else if (pixels_.size() == 1) {
        painter_.drawPoint(pixels_.front());
    } else {
        painter_.drawPolyline(pixels_.data(), static_cast<int>(pixels_.size()));
    }
}

void MapPainter::StrokeRing()
{
    if (pixels_.back() != pixels_.front()) {
        pixels_.push_back(pixels_.front());
    }
    StrokePixels();
}

void MapPainter::StrokePath(Placement placement)
{
    if (placement == Placement::Outside || path_.size() < 2 || painter_.pen().style() == Qt::NoPen) {
        return;
    }
    const auto stroke = [this](std::span<const QPointF> piece) {
        RoundToPixels(piece);
        StrokePixels();
    };
    if (placement == Placement::Inside) {
        stroke(path_);
    } else {
        ClipPolyline(path_, window_, stroke);
    }
}

void MapPainter::FillPath(Placement placement, Fill fill)
{
    if (placement == Placement::Outside) {
        return;
    }
    if (placement == Placement::Crossing) {
        path_ = ClipPolygon(path_, window_);
    }
    RoundToPixels(path_);
    if (pixels_.empty()) {
        return;
    }
    const int count = static_cast<int>(pixels_.size());
    const QPen& pen = painter_.pen();
    const bool fillsPixels = IsOpaqueSolid(painter_.brush()) && DrawsPixels();
    if (pen.style() == Qt::SolidLine && IsAllOutline(pixels_)) {
        StrokeRing();
    } else if (fill == Fill::Opaque) {
        if (fillsPixels && (pen.style() == Qt::NoPen || IsPixelPen(pen))) {
            pixelFill_->Fill(pixels_, painter_.brush().color().rgba(), false);
            if (pen.style() != Qt::NoPen) {
                pixelFill_->Stroke(pixels_, pen.color().rgba(), true);
            }
        } else {
            painter_.drawPolygon(pixels_.data(), count, Qt::OddEvenFill);
        }
    } else if (fillsPixels) {
        pixelFill_->Fill(pixels_, painter_.brush().color().rgba(), true);
        StrokeRing();
    } else {
        const QPen kept = pen;
        painter_.setPen(noPen_);
        painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter_.drawPolygon(pixels_.data(), count, Qt::OddEvenFill);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.setPen(kept);
        StrokeRing();
    }
}

bool MapPainter::DrawIfDot(const Coordinate& least, const Coordinate& most)
{
    // The conversion is monotonic in each axis, and so is rounding, so every vertex rounds as the corners.
    const QPointF first = view_.WorldToExactClient(least.x, least.y);
    const QPointF second = view_.WorldToExactClient(most.x, most.y);
    const QPoint pixel = first.toPoint();
    const Qt::PenStyle style = painter_.pen().style();
    if (pixel != second.toPoint() || !window_.contains(first) || !window_.contains(second) ||
        (style != Qt::SolidLine && style != Qt::NoPen)) {
        return false;
    }
    if (style == Qt::SolidLine) {
        painter_.drawPoint(pixel);
    }
    return true;
}

void MapPainter::DrawSquare(QPoint centre, int halfSize)
{
    halfSize = std::clamp(halfSize, 0, largestSize);
    if (window_.adjusted(-halfSize, -halfSize, halfSize, halfSize).contains(centre)) {
        painter_.drawRect(centre.x() - halfSize, centre.y() - halfSize, 2 * halfSize, 2 * halfSize);
    }
}

bool MapPainter::Reaches(QPoint anchor) const
{
    return window_.adjusted(-longestLabel, -longestLabel, longestLabel, longestLabel).contains(anchor);
}

void MapPainter::DrawText(QPoint anchor, const QString& text, Qt::Alignment alignment)
{
    if (text.isEmpty() || !Reaches(anchor)) {
        return;
    }
    const TextPen pen(painter_, textColor_);
    platform::DrawTextAt(painter_, anchor, alignment, text);
}

void MapPainter::DrawNumber(QPoint anchor, int number, Qt::Alignment alignment)
{
    if (!Reaches(anchor)) {
        return;
    }
    // Laying a text out to keep it costs more than drawing it once, and few shapes have so many vertices
    // that their numbers come again in later renders.
    constexpr int mostKeptNumber = 999;
    const QString text = QString::number(number);
    if (glyphs_ != nullptr && number <= mostKeptNumber) {
        glyphs_->DrawAt(painter_, anchor, alignment, text);
    } else {
        platform::DrawTextAt(painter_, anchor, alignment, text);
    }
}

MapPainter::TextPen::TextPen(QPainter& painter, ColorRef color) : painter_(painter), kept_(painter.pen())
{
    painter_.setPen(ToQColor(color));
}

MapPainter::TextPen::~TextPen()
{
    painter_.setPen(kept_);
}

void MapPainter::DrawPointLabel(QPoint point, const QString& text)
{
    constexpr QPoint offset(5, -8);
    DrawText(point + offset, text);
}

} // namespace cartoview
