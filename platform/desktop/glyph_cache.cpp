#include "platform/desktop/glyph_cache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A line or paragraph break ends the line of a layout but not that of `drawText`.
bool IsBreak(QChar character)
{
    return character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
}

/// A text box places the runs of a text that reads from right to left, or in part, otherwise than its line
/// lays them out.
bool IsBidirectional(QChar character)
{
    switch (character.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

bool IsWholePixels(qreal shift)
{
    return shift == std::floor(shift);
}

/// Those of a text box in which the kept glyphs lie where `drawText` lays them out.
bool IsKeptAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment across = alignment & Qt::AlignHorizontal_Mask;
    return across == Qt::AlignLeft || across == Qt::AlignHCenter;
}

} // namespace

void DrawTextAt(QPainter& painter, QPoint anchor, Qt::Alignment alignment, const QString& text)
{
    const int flags = static_cast<int>(alignment.toInt()) | Qt::TextSingleLine | Qt::TextDontClip;
    painter.drawText(QRectF(anchor, QSizeF(0, 0)), flags, text);
}

void GlyphCache::SetFont(QPainter& painter, const QFont& font)
{
    painter.setFont(font);
    const QPaintDevice* device = painter.device();
    const int dotsPerInch = device != nullptr ? device->logicalDpiY() : 0;
    const Qt::LayoutDirection direction = painter.layoutDirection();
    const auto found = std::ranges::find_if(fonts_, [&](const FontGlyphs& kept) {
        return kept.font == font && kept.dotsPerInch == dotsPerInch && kept.direction == direction;
    });
    current_ = static_cast<std::size_t>(found - fonts_.begin());
    if (found == fonts_.end()) {
        fonts_.push_back({font, dotsPerInch, direction, {}});
    }
}

void GlyphCache::Draw(QPainter& painter, QPoint baseline, const QString& text)
{
    const Glyphs* glyphs = Find(painter, text);
    if (glyphs == nullptr) {
        painter.drawText(baseline, text);
        return;
    }
    DrawRuns(painter, QPointF(baseline) - QPointF(0, glyphs->ascent), *glyphs);
}

void GlyphCache::DrawAt(QPainter& painter, QPoint anchor, Qt::Alignment alignment, const QString& text)
{
    const bool isKept = IsKeptAlignment(alignment) && std::ranges::none_of(text, IsBidirectional);
    const Glyphs* glyphs = isKept ? Find(painter, text) : nullptr;
    if (glyphs == nullptr) {
        DrawTextAt(painter, anchor, alignment, text);
        return;
    }
    QPointF top = anchor;
    if (alignment & Qt::AlignHCenter) {
        top.rx() -= glyphs->advance / 2;
    }
    if (alignment & Qt::AlignBottom) {
        top.ry() -= glyphs->height;
    } else if (alignment & Qt::AlignVCenter) {
        top.ry() -= glyphs->height / 2;
    }
    DrawRuns(painter, top, *glyphs);
}

const GlyphCache::Glyphs* GlyphCache::Find(QPainter& painter, const QString& text)
{
    if (fonts_.empty() || !DrawsAsKept(painter) || !IsPlain(text)) {
        return nullptr;
    }
    FontGlyphs& font = fonts_[current_];
    if (font.direction != painter.layoutDirection()) {
        return nullptr;
    }
    auto found = font.texts.constFind(text);
    if (found == font.texts.constEnd()) {
        if (font.texts.size() >= mostTexts) {
            font.texts.clear();
        }
        found = font.texts.insert(text, LaidOut(text, painter.font(), font.direction));
    }
    return &*found;
}

bool GlyphCache::DrawsAsKept(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const int kind = device != nullptr ? device->devType() : 0;
    const bool isScreenLike =
        kind == QInternal::Widget || kind == QInternal::Image || kind == QInternal::Pixmap;
    const QTransform transform = painter.deviceTransform();
    // Glyphs are placed on the device in 64ths of a pixel, which `drawText` rounds after the shift and
    // a glyph run before it.
    return isScreenLike && painter.layoutDirection() != Qt::RightToLeft &&
           transform.type() <= QTransform::TxTranslate && IsWholePixels(transform.dx()) &&
           IsWholePixels(transform.dy());
}

bool GlyphCache::IsPlain(const QString& text)
{
    return std::ranges::none_of(text, IsBreak);
}

GlyphCache::Glyphs GlyphCache::LaidOut(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    // As a text box does, with the spaces at the end of the line.
    QTextLayout layout(text, font);
    QTextOption option = layout.textOption();
    option.setTextDirection(direction);
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return {};
    }
    return {line.ascent(), line.ascent() + line.descent(), line.horizontalAdvance(), layout.glyphRuns()};
}

void GlyphCache::DrawRuns(QPainter& painter, QPointF top, const Glyphs& glyphs)
{
    for (const QGlyphRun& run : glyphs.runs) {
        painter.drawGlyphRun(top, run);
    }
}

} // namespace platform
