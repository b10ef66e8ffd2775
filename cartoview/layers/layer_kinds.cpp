#include "cartoview/core/layer_source.h"
#include "cartoview/layers/dxf/dxf_layer.h"
#include "cartoview/layers/shape/shape_source.h"

namespace cartoview {

std::unique_ptr<LayerSource> CreateLayerSource(LayerKind kind, const LayerContext& context)
{
    switch (kind) {
    case LayerKind::Shape:
    case LayerKind::Tab:
        return std::make_unique<ShapeSource>(context);
    case LayerKind::Dxf:
        return std::make_unique<CMap_DXF>(context);
    default:
        return nullptr;
    }
}

} // namespace cartoview
