#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/layers/raster/tile_id.h"
#include "cartoview/map_convert.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace cartoview {

/// A grid of pixels or tiles, and the metres that one pixel covers.
struct Image_LayerData {
    int rows = 0;
    int columns = 0;
    double cellNorth = 0;
    double cellEast = 0;
};

/// A tile and its place on the map.
struct Image_PictureData {
    TileId id;
    QSize size; ///< pixels
    Extent box;
    QString path; ///< empty for a tile in a pack
};

/// Where an image lies and how it is cut into tiles, as its .gcp file says (docs/formats/layer-files.md).
class CMap_ImageGCP {
public:
    /// False, with nothing changed, for a file that is unreadable, too short or has tiles without pixels.
    [[nodiscard]] bool ReadGcpFile(const QString& path);
    void Reset() { *this = {}; }

    /// Empty when the image's pixels have no size.
    [[nodiscard]] Extent GetRange() const;

    /// The longer side of a pixel at full resolution; empty too when there are no levels.
    [[nodiscard]] std::optional<double> GetMaxScale() const;

    /// The tiles that cover the view, at the first level that is not much finer than the view or else at
    /// the last. Empty when that level's pixels have no size.
    [[nodiscard]] std::optional<TileRange> FindTiles(const CMapConvert& view) const;

    /// For a tile of a range that `FindTiles` gave.
    [[nodiscard]] Image_PictureData Locate(const TileId& tile, const QString& path = {}) const;

private:
    [[nodiscard]] bool HasCellSize() const;

    Coordinate origin_;     ///< the top-left corner
    Image_LayerData image_; ///< counted in pixels
    QSize tileSize_;
    std::vector<Image_LayerData> levels_; ///< counted in tiles
};

} // namespace cartoview
