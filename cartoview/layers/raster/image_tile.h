#pragma once

#include "cartoview/layers/raster/georeference.h"
#include "cartoview/layers/raster/jpeg.h"
#include "cartoview/layers/raster/tile_pack.h"

#include <optional>

namespace cartoview {

/// A tile of an image, decoded when it is first drawn. One that fails to decode is tried again each time.
class CMap_ImageItem {
public:
    explicit CMap_ImageItem(Image_PictureData data) : data_(std::move(data)) {}

    /// From the pack if that is open, and else from the tile's own file.
    void Draw(QPainter& painter, const CMapConvert& view, CGraphicUnpack& pack);

private:
    /// In whole pixels of the window and of the tile.
    struct Stretch {
        QRectF destination;
        QRectF source;
    };

    /// The part of the tile that is in view, if any.
    [[nodiscard]] std::optional<Stretch> CalcRect(const CMapConvert& view) const;
    void Decode(CGraphicUnpack& pack);

    Image_PictureData data_;
    CJpeg picture_;
};

} // namespace cartoview
