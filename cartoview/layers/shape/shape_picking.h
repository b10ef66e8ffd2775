#pragma once

#include "cartoview/layers/shape/feature_file.h"
#include "cartoview/layers/shape/feature_store.h"
#include "cartoview/map_convert.h"

#include <vector>

namespace cartoview {

/// The FIDs of the first features under a click or in a dragged box. `view` is in shape coordinates.
[[nodiscard]] std::vector<int> PickFeatures(const FeatureFile& file, const FeatureStore& store,
                                            const CMapConvert& view, QPoint press, QPoint release);

} // namespace cartoview
