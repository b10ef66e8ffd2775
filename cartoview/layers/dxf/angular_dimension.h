#pragma once

#include "cartoview/dxf_records.h"
#include "cartoview/vector.h"

#include <optional>
#include <vector>

namespace cartoview::dxf {

/// The picture of an angular dimension that came without one.
struct AngularDimension {
    DxfEllipseData arc;
    std::vector<DxfLineData> extensionLines;
    DxfMTextData text;
};

/// Empty when the dimension's two lines are parallel.
[[nodiscard]] std::optional<AngularDimension>
BuildAngularDimension(const DxfDimensionData& dimension, const DxfDimAngularData& data, double textHeight);

/// Where the line through a1 and a2 meets that through b1 and b2.
[[nodiscard]] std::optional<CVector> GetPointOfLineLine(CVector a1, CVector a2, CVector b1, CVector b2);

} // namespace cartoview::dxf
