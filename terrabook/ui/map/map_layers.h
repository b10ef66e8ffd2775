#pragma once

#include "cartoview/map_config.h"

namespace terrabook {

/// A visible layer in random colours, of the kind that the file's extension names.
[[nodiscard]] cartoview::MapConfigItem NewLayer(const QString& name, const QString& path);

/// Those of the background map's three shapefiles that lie in "Map" beside the program.
[[nodiscard]] cartoview::CMapConfig BackgroundLayers();

} // namespace terrabook
