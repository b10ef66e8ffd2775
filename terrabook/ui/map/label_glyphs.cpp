#include "terrabook/ui/map/label_glyphs.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace terrabook {

void LabelGlyphs::SetFont(QPainter& painter, const QFont& font)
{
    painter.setFont(font);
    const auto found = std::ranges::find(fonts_, font, &FontGlyphs::font);
    current_ = static_cast<std::size_t>(found - fonts_.begin());
    if (found == fonts_.end()) {
        fonts_.push_back({font, {}});
    }
}

void LabelGlyphs::Draw(QPainter& painter, QPoint baseline, const QString& text)
{
    if (fonts_.empty() || !DrawsAsOnScreen(painter)) {
        painter.drawText(baseline, text);
        return;
    }
    FontGlyphs& font = fonts_[current_];
    auto found = font.texts.constFind(text);
    if (found == font.texts.constEnd()) {
        if (font.texts.size() >= mostTexts) {
            font.texts.clear();
        }
        found = font.texts.insert(text, LaidOut(text, font.font));
    }
    const QPointF top = QPointF(baseline) - QPointF(0, found->ascent);
    for (const QGlyphRun& run : found->runs) {
        painter.drawGlyphRun(top, run);
    }
}

bool LabelGlyphs::DrawsAsOnScreen(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const int kind = device != nullptr ? device->devType() : 0;
    const bool isScreenLike =
        kind == QInternal::Widget || kind == QInternal::Image || kind == QInternal::Pixmap;
    return isScreenLike && painter.deviceTransform().type() <= QTransform::TxTranslate;
}

LabelGlyphs::Glyphs LabelGlyphs::LaidOut(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {line.isValid() ? line.ascent() : 0, layout.glyphRuns()};
}

} // namespace terrabook
