#pragma once

#include "cartoview/export.h"
#include "cartoview/map_config.h"

#include <memory>

namespace cartoview {

class LayerSource;

/// One entry of a map's layer list: a configuration item and what was loaded from its file.
class CARTOVIEW_EXPORT CMapLayer {
public:
    CMapLayer();
    ~CMapLayer();
    Q_DISABLE_COPY_MOVE(CMapLayer)

    [[nodiscard]] const MapConfigItem& GetMapItem() const { return item_; }

    /// Drops what was loaded, and resets the item's name, kind and flags.
    void Clear();

private:
    friend class LayerStack;

    MapConfigItem item_;
    std::unique_ptr<LayerSource> source_;
};

} // namespace cartoview
