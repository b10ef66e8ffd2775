#include "cartoview/core/layer_source.h"
#include "cartoview/layers/dxf/dxf_layer.h"
#include "cartoview/layers/gcd/gcd_layer.h"
#include "cartoview/layers/points/point_layer.h"
#include "cartoview/layers/raster/image_layer.h"
#include "cartoview/layers/raster/tile_store_layer.h"
#include "cartoview/layers/shape/shape_source.h"

namespace cartoview {

std::unique_ptr<LayerSource> CreateLayerSource(LayerKind kind, const LayerContext& context)
{
    switch (kind) {
    case LayerKind::Image:
        return std::make_unique<CMap_Image>(context);
    case LayerKind::Shape:
    case LayerKind::Tab:
        return std::make_unique<ShapeSource>(context);
    case LayerKind::Dxf:
        return std::make_unique<CMap_DXF>(context);
    case LayerKind::PointFile:
        return std::make_unique<CMap_DAT>(context);
    case LayerKind::Gcd:
        return std::make_unique<CMap_GCD>(context);
    case LayerKind::TileStore:
        return std::make_unique<CMap_Google>(context);
    case LayerKind::None:
        break;
    }
    return nullptr;
}

} // namespace cartoview
