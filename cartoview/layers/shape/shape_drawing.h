#pragma once

#include "cartoview/layers/shape/feature_store.h"
#include "cartoview/map_config.h"
#include "cartoview/map_convert.h"

#include <span>

class QPainter;

/// `view` is the map's view in shape coordinates.
namespace cartoview {

void DrawFeatures(QPainter& painter, const CMapConvert& view, const FeatureStore& store,
                  const MapConfigItem& item);

void HighlightFeatures(QPainter& painter, const CMapConvert& view, const FeatureStore& store,
                       const MapConfigItem& item, std::span<const int> fids);

} // namespace cartoview
