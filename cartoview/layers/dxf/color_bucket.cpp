#include "cartoview/layers/dxf/color_bucket.h"

#include "cartoview/layers/dxf/color_numbers.h"
#include "cartoview/layers/dxf/record_painter.h"

namespace cartoview {

void CMap_DXFLayer::AddData(dxf::Record record)
{
    std::visit([this]<typename Kind>(
                   Kind& data) { std::get<std::vector<Kind>>(records_).push_back(std::move(data)); },
               record);
}

bool CMap_DXFLayer::Draw(QPainter& painter, const CMapConvert& view, const CancelToken& cancel) const
{
    constexpr ColorRef allBits = 0xFFFFFF;
    const ColorRef color = dxf::ColorOfNumber(colorNumber_);
    dxf::RecordPainter recordPainter(painter, view,
                                     color == view.GetBackGroundColor() ? color ^ allBits : color);
    const auto drawAll = [&](const auto& records) {
        for (const auto& record : records) {
            if (cancel.IsCancelled()) {
                return false;
            }
            recordPainter.Draw(record);
        }
        return true;
    };
    return drawAll(GetPlaneData()) && drawAll(GetLineData()) && drawAll(GetEllipseData()) &&
           drawAll(GetPointData()) && drawAll(GetTextData());
}

} // namespace cartoview
