#pragma once

#include "cartoview/core/cancel_token.h"
#include "cartoview/layers/shape/feature_store.h"
#include "cartoview/map_config.h"
#include "cartoview/map_convert.h"

#include <span>

class QPainter;

/// `view` is the map's view in shape coordinates.
namespace cartoview {

/// Stops at the feature before which `cancel` says so.
void DrawFeatures(QPainter& painter, const CMapConvert& view, const FeatureStore& store,
                  const MapConfigItem& item, const CancelToken& cancel);

void HighlightFeatures(QPainter& painter, const CMapConvert& view, const FeatureStore& store,
                       const MapConfigItem& item, std::span<const int> fids);

} // namespace cartoview
