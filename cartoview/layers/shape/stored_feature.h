#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/layers/shape/shape_entities.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace cartoview {

/// What the cache file holds of a feature.
struct FeatureRecord {
    static constexpr std::int32_t missing = -1;

    std::int32_t fid = missing; ///< `missing` for a deleted feature or one without geometry
    ShapeVertex least;
    ShapeVertex most;
    float sizeKey = 0; ///< height plus width; 0 in a point layer

    [[nodiscard]] Extent Envelope() const { return {least.x, least.y, most.x, most.y}; }
};

/// A feature in memory. Its parts are a run of the store's.
struct StoredFeature {
    FeatureRecord record;
    FillColor fillColor = noFillColor;
    std::uint32_t firstPart = 0;
    std::uint32_t partCount = 0;
};

/// The features in that order, which names each by its index. In one short loop, in which the processor
/// can wait for many scattered reads at once.
[[nodiscard]] inline std::vector<StoredFeature> InOrder(std::span<const StoredFeature> features,
                                                        std::span<const std::uint32_t> order)
{
    std::vector<StoredFeature> arranged(order.size());
    std::ranges::transform(order, arranged.begin(), [&](std::uint32_t index) { return features[index]; });
    return arranged;
}

} // namespace cartoview
