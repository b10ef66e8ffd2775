#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/layers/shape/shape_entities.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The file in which a shape layer keeps the order of its features: docs/formats/shape-side-files.md.
namespace cartoview {

struct FeatureRecord {
    static constexpr std::int32_t missing = -1;

    std::int32_t fid = missing; ///< `missing` for a deleted feature or one without geometry
    ShapeVertex least;
    ShapeVertex most;
    float sizeKey = 0; ///< height plus width; 0 in a point layer

    [[nodiscard]] Extent Envelope() const { return {least.x, least.y, most.x, most.y}; }
};

[[nodiscard]] QString FeatureCachePath(const QString& layerPath);

/// For each position, the index of the record that the cache has there. Empty unless the cache holds
/// exactly these records; one that does not is deleted.
[[nodiscard]] std::optional<std::vector<std::uint32_t>>
ReadCachedOrder(const QString& cachePath, std::span<const FeatureRecord> records);

[[nodiscard]] bool WriteFeatureCache(const QString& cachePath, std::span<const FeatureRecord> records);

} // namespace cartoview
