#pragma once

#include "cartoview/core/cancel_token.h"
#include "cartoview/layers/dxf/drawing_records.h"
#include "cartoview/map_convert.h"

#include <tuple>
#include <vector>

class QPainter;

namespace cartoview {

/// All records of one colour, whatever their layers in the drawing.
class CMap_DXFLayer {
public:
    explicit CMap_DXFLayer(int colorNumber) : colorNumber_(colorNumber) {}

    /// The colour number.
    [[nodiscard]] int GetLayerName() const { return colorNumber_; }

    void AddData(dxf::Record record);

    [[nodiscard]] const auto& GetPointData() const
    {
        return std::get<std::vector<CMap_DXFPointData>>(records_);
    }
    [[nodiscard]] const auto& GetLineData() const
    {
        return std::get<std::vector<CMap_DXFLineData>>(records_);
    }
    [[nodiscard]] const auto& GetPlaneData() const
    {
        return std::get<std::vector<CMap_DXFPlaneData>>(records_);
    }
    [[nodiscard]] const auto& GetTextData() const
    {
        return std::get<std::vector<CMap_DXFTextData>>(records_);
    }
    [[nodiscard]] const auto& GetEllipseData() const
    {
        return std::get<std::vector<CMap_DXFEllipseData>>(records_);
    }

    /// Planes, lines, ellipses, points, texts. The background's own colour is drawn inverted. Stops at the
    /// record before which `cancel` says so, and then says whether it did.
    bool Draw(QPainter& painter, const CMapConvert& view, const CancelToken& cancel) const;

private:
    int colorNumber_;
    std::tuple<std::vector<CMap_DXFPointData>, std::vector<CMap_DXFLineData>, std::vector<CMap_DXFPlaneData>,
               std::vector<CMap_DXFTextData>, std::vector<CMap_DXFEllipseData>>
        records_;
};

} // namespace cartoview
