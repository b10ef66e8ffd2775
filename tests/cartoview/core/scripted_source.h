#pragma once

#include "cartoview/core/layer_source.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>

namespace cartoview {

/// What the layer of one path does, and what was done to it. It draws its extent in its fill colour.
struct SourceScript {
    Extent extent{};
    std::optional<double> cellSize{};
    bool opens = true;
    QString messageOnLoad{};
    QString messageOnDraw{};
    std::function<void(const LayerSource&)> onDraw{};

    /// On the drawing thread only, and before the extent: entities that take this long each.
    std::atomic<int> slowEntities = 0;
    std::chrono::microseconds entityTime{500};

    int loads = 0;
    int liveSources = 0;
    SurveySystem system{};
    std::atomic<int> draws = 0;
    std::atomic<int> cancelledDraws = 0;
};

/// By path. This test program's `CreateLayerSource` makes a source that follows them, for every known kind.
std::map<QString, SourceScript>& SourceScripts();

} // namespace cartoview
