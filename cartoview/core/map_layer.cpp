#include "cartoview/map_layer.h"

#include "cartoview/core/layer_source.h"

namespace cartoview {

CMapLayer::CMapLayer()
{
    Clear();
}

CMapLayer::~CMapLayer() = default;

void CMapLayer::Clear()
{
    source_.reset();
    item_.name.clear();
    item_.kind = LayerKind::None;
    item_.visible = true;
    item_.reservedA = false;
    item_.selectable = false;
    item_.blendFill = false;
    item_.reservedB = false;
    item_.reload = false;
}

} // namespace cartoview
