#pragma once

#include "cartoview/map_convert.h"
#include "platform/desktop/glyph_cache.h"
#include "terrabook/project/entities.h"
#include "terrabook/settings/config_settings.h"

class QPainter;

namespace terrabook {

/// With fewer vertices a figure is neither drawn nor hit.
inline constexpr std::size_t fewestLineVertices = 2;
inline constexpr std::size_t fewestSurfaceVertices = 3;

[[nodiscard]] inline QPoint PixelOf(const Position& position, const cartoview::CMapConvert& view)
{
    return view.WorldToClient(cartoview::Coordinate{position.plane.x, position.plane.y});
}

/// Paints the kinds that the settings show, with their labels, from the stored plane coordinates. The
/// labels' glyphs are kept in `labels` for the next paint.
void PaintEntities(QPainter& painter, const CEntityData& data, const cartoview::CMapConvert& view,
                   const ConfigSettings& settings, platform::GlyphCache& labels);

/// The same, laying out every label afresh.
void PaintEntities(QPainter& painter, const CEntityData& data, const cartoview::CMapConvert& view,
                   const ConfigSettings& settings);

} // namespace terrabook
