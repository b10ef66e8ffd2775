#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class QPainter;

namespace terrabook {

/// The glyphs of the labels drawn before, by their font and text, so that a repaint lays out no text that it
/// laid out before. They draw the pixels that `QPainter::drawText` draws.
class LabelGlyphs {
public:
    /// Makes the font the one of the labels that follow. Each font keeps its own texts.
    void SetFont(QPainter& painter, const QFont& font);

    /// With the painter's pen, from the start of the baseline. Where the painter scales, rotates or draws on
    /// a device of another kind than the screen's, the text is laid out afresh for it.
    void Draw(QPainter& painter, QPoint baseline, const QString& text);

private:
    /// At most so many texts of a font are kept; then they are laid out anew.
    static constexpr qsizetype mostTexts = 100'000;

    struct Glyphs {
        qreal ascent = 0; ///< the runs are placed from the top of the line
        QList<QGlyphRun> runs;
    };
    struct FontGlyphs {
        QFont font;
        QHash<QString, Glyphs> texts;
    };

    [[nodiscard]] static bool DrawsAsOnScreen(const QPainter& painter);
    [[nodiscard]] static Glyphs LaidOut(const QString& text, const QFont& font);

    std::vector<FontGlyphs> fonts_;
    std::size_t current_ = 0;
};

} // namespace terrabook
