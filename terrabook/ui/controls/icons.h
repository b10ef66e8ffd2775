#pragma once

#include <QIcon>

namespace terrabook {

enum class Glyph {
    None,
    Program,
    Open,
    Import,
    Export,
    Print,
    Preview,
    ZoomIn,
    ZoomOut,
    BoxSelect,
    ZoomAll,
    Pan,
    Transfer,
    Layers,
    Settings,
    Picture,
    About,
    Search,
    Properties,
    Point,
    Line,
    Surface,
    Track,
};

/// Drawn from outlines, so it is sharp in menus, on the tool bar and on dense screens.
[[nodiscard]] QIcon IconOf(Glyph glyph);

} // namespace terrabook
