#pragma once

#include "cartoview/layers/shape/stored_feature.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The file in which a shape layer keeps the order of its features: docs/formats/shape-side-files.md.
namespace cartoview {

[[nodiscard]] QString FeatureCachePath(const QString& layerPath);

/// The features in the cache's order. Empty unless the cache holds exactly these features; one that does
/// not is deleted.
[[nodiscard]] std::optional<std::vector<StoredFeature>>
InCachedOrder(const QString& cachePath, std::span<const StoredFeature> features);

[[nodiscard]] bool WriteFeatureCache(const QString& cachePath, std::span<const StoredFeature> features);

} // namespace cartoview
