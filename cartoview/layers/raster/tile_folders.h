#pragma once

#include "cartoview/layers/raster/tile_id.h"

#include <QString>

#include <map>

namespace cartoview {

/// The paths of those tiles of the range that exist as `<level>/Sub<row>/<row>x<column>.jpg`, in any
/// case, under the folder.
[[nodiscard]] std::map<TileId, QString> ListTileFiles(const QString& folder, const TileRange& range);

} // namespace cartoview
