#pragma once

#include "cartoview/analyse_result.h"
#include "cartoview/layers/shape/feature_file.h"
#include "cartoview/layers/shape/feature_store.h"

#include <functional>
#include <vector>

/// Which polygons of a layer a "red line", the boundary of a planned work, takes land from.
namespace cartoview {

/// Calls `visit` with each feature that shares some area with the red line's outer ring, and that area.
void ForEachCutFeature(const FeatureFile& file, const FeatureStore& store, const OGRPolygon& redLine,
                       const std::function<void(const OGRFeature&, double area)>& visit);

/// Fills an analysis result with such features.
class RedLineReport {
public:
    /// Adds the fields to the result: all that the mask does not exclude, "FillColor" and "JoinArea".
    RedLineReport(const FeatureFile& file, const std::vector<bool>& fieldMask, CAnalyseResult& result);

    void Add(const OGRFeature& feature, FillColor fillColor, double area, bool withOutline);

private:
    const FeatureFile& file_;
    CAnalyseResult& result_;
    std::vector<int> fields_;
};

} // namespace cartoview
