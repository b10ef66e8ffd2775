#pragma once

#include "cartoview/core/layer_source.h"
#include "cartoview/layers/raster/georeference.h"
#include "cartoview/layers/raster/image_tile.h"
#include "cartoview/layers/raster/tile_pack.h"

#include <map>
#include <vector>

namespace cartoview {

/// A georeferenced image, cut into a pyramid of tiles. Only the tiles last drawn are kept decoded.
class CMap_Image final : public LayerSource {
public:
    using LayerSource::LayerSource;

    [[nodiscard]] bool Load(const LoadProgress& progress) override;

    /// Reads a .gcp file. Its tiles are in the pack of the same name or, when none opens, in folders beside
    /// it.
    [[nodiscard]] bool SetImage(const QString& path);
    void Clear();

    [[nodiscard]] Extent GetExtent() const override { return georeference_.GetRange(); }
    [[nodiscard]] std::optional<double> CoarsestCellSize() const override
    {
        return georeference_.GetMaxScale();
    }

    void Draw(QPainter& painter) override;

private:
    [[nodiscard]] std::vector<Image_PictureData> ListTiles(const TileRange& range) const;

    CMap_ImageGCP georeference_;
    CGraphicUnpack pack_;
    QString folder_;
    std::map<TileId, CMap_ImageItem> items_;
};

} // namespace cartoview
