#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class QPainter;

namespace platform {

/// `drawText(QRectF(anchor, QSizeF()), alignment | Qt::TextSingleLine | Qt::TextDontClip, text)`: one line,
/// the side or corner of whose box that the alignment names lies at the anchor.
void DrawTextAt(QPainter& painter, QPoint anchor, Qt::Alignment alignment, const QString& text);

/// The glyphs of texts drawn before, by their font and the device's resolution, so that drawing a text
/// again lays out nothing. They draw the pixels that `QPainter::drawText` draws. Where the kept glyphs
/// could draw others, `drawText` draws: on a painter that scales, rotates or moves by a fraction of a
/// pixel, that is set to write right to left or draws on a device of another kind than the screen's; for a
/// text with a line or paragraph separator; and in a text box aligned to the right or justified, or that
/// holds a text which reads from right to left, all or in part.
///
/// The glyphs hold font engines of the thread that laid them out: a cache serves one thread.
class GlyphCache {
public:
    /// Makes the font the painter's and that of the texts that follow. Each font keeps its own texts.
    void SetFont(QPainter& painter, const QFont& font);

    /// As `drawText(baseline, text)`: with the painter's pen, from the start of the baseline.
    void Draw(QPainter& painter, QPoint baseline, const QString& text);

    /// As `DrawTextAt`.
    void DrawAt(QPainter& painter, QPoint anchor, Qt::Alignment alignment, const QString& text);

private:
    /// At most so many texts of a font are kept; then they are laid out anew.
    static constexpr qsizetype mostTexts = 100'000;

    struct Glyphs {
        qreal ascent = 0;  ///< the runs are placed from the top of the line
        qreal height = 0;  ///< of the line, as a text box holds it
        qreal advance = 0; ///< with the spaces at its end
        QList<QGlyphRun> runs;
    };
    struct FontGlyphs {
        QFont font;
        int dotsPerInch = 0; ///< of the device, by which a font in points is sized
        Qt::LayoutDirection direction = Qt::LeftToRight; ///< of the painter, or none: that of each text
        QHash<QString, Glyphs> texts;
    };

    /// Null where `drawText` must draw it.
    [[nodiscard]] const Glyphs* Find(QPainter& painter, const QString& text);
    [[nodiscard]] static bool DrawsAsKept(const QPainter& painter);
    [[nodiscard]] static bool IsPlain(const QString& text);
    [[nodiscard]] static Glyphs LaidOut(const QString& text, const QFont& font,
                                        Qt::LayoutDirection direction);
    static void DrawRuns(QPainter& painter, QPointF top, const Glyphs& glyphs);

    std::vector<FontGlyphs> fonts_;
    std::size_t current_ = 0;
};

} // namespace platform
