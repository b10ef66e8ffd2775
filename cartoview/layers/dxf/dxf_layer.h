#pragma once

#include "cartoview/core/layer_source.h"
#include "cartoview/dxf_codec.h"
#include "cartoview/layers/dxf/color_bucket.h"

#include <vector>

namespace cartoview {

/// A CAD drawing, for display only and in its own colours. Of the item it uses the path and `visible`.
class CMap_DXF final : public LayerSource {
public:
    explicit CMap_DXF(LayerContext context);

    /// Keeps its own geometry type.
    void SetMapItem(const MapConfigItem& item) override;

    /// Fails for a file that is no text drawing or cannot be read to its end.
    [[nodiscard]] bool Load(const LoadProgress& progress) override;

    /// Empties the layer, resets the item's settings and reads the header's extent.
    [[nodiscard]] bool Open();

    /// Adds the file's entities. Failure empties the layer.
    bool Import(const LoadProgress& progress = {});

    /// From the progress callback: what has been read so far is kept.
    void StopLoading() { codec_.StopLoading(); }

    /// In kilobytes.
    [[nodiscard]] int GetLoadPos() const { return codec_.GetLoadPos(); }
    [[nodiscard]] int GetLength() const { return codec_.GetLength(); }

    [[nodiscard]] const QString& GetFileName() const { return GetMapItem().path; }

    /// The header's extent, where it states one, grown to hold the entities of model space.
    [[nodiscard]] Extent GetExtent() const override;

    void Draw(QPainter& painter) override;

    /// The colour buckets, in drawing order; null out of range.
    [[nodiscard]] int GetLayerCount() const { return static_cast<int>(buckets_.size()); }
    [[nodiscard]] const CMap_DXFLayer* GetDXFLayer(int index) const;

    /// The planes of all buckets, numbered through; null out of range.
    [[nodiscard]] int GetPlaneCount() const;
    [[nodiscard]] const CMap_DXFPlaneData* GetPlaneData(int index) const;

private:
    void Release();

    CDxfCodec codec_;
    DxfExtent extent_;
    Extent modelSpace_;
    std::vector<CMap_DXFLayer> buckets_;
};

} // namespace cartoview
