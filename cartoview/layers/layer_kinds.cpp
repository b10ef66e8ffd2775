#include "cartoview/core/layer_source.h"

namespace cartoview {

std::unique_ptr<LayerSource> CreateLayerSource(LayerKind kind, [[maybe_unused]] const LayerContext& context)
{
    switch (kind) {
    default:
        return nullptr;
    }
}

} // namespace cartoview
