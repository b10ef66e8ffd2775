#pragma once

#include "cartoview/core/cancel_token.h"
#include "cartoview/layers/shape/feature_file.h"
#include "cartoview/layers/shape/feature_store.h"

#include <vector>

namespace cartoview {

/// The labels of the first features in the range: the field's value, once for each part that has a place
/// for it there. No further feature is looked at once there are 200, nor once `cancel` says so.
[[nodiscard]] std::vector<CMap_ShapeText> LoadFieldData(const FeatureFile& file, const FeatureStore& store,
                                                        int field, const Extent& range,
                                                        const CancelToken& cancel = {});

} // namespace cartoview
