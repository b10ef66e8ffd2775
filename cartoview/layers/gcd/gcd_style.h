#pragma once

#include "cartoview/color.h"

#include <QFont>
#include <QString>

namespace cartoview {

class CSqlDatabase;

/// A file may hold other numbers too; entity types that have them stay empty.
enum class GcdType : int { Point = 0, Line = 1, Plane = 2 };

/// How the entities of one type are drawn.
struct GcdStyle {
    static constexpr int noIcon = -1;

    ColorRef color = 0; ///< of the mark, the line or the outline
    int size = 1;       ///< the pen's width in pixels, or the icon's size in 0.4 points
    QString iconFontName{};
    int iconIndex = 0; ///< the character of that font that marks a point
    Qt::PenStyle penStyle = Qt::SolidLine;
    bool filled = true;
    ColorRef fillColor = 0;

    [[nodiscard]] static GcdStyle Default(GcdType type);

    /// Points without icons are squares.
    [[nodiscard]] bool HasIcons() const { return !iconFontName.isEmpty() && iconIndex > ' '; }
    [[nodiscard]] QFont IconFont() const;
    [[nodiscard]] QString IconGlyph() const { return QChar(static_cast<char16_t>(iconIndex)); }

    /// Takes what a style database says of an entity type, if anything. Throws `CSqlException`.
    void Read(const CSqlDatabase& styles, GcdType type, const QString& entityName);
};

} // namespace cartoview
