#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/layers/dxf/drawing_records.h"
#include "cartoview/layers/map_painter.h"

namespace cartoview::dxf {

/// Paints records in one colour, with lines one pixel wide.
class RecordPainter {
public:
    RecordPainter(QPainter& painter, const CMapConvert& view, ColorRef color);

    void Draw(const CMap_DXFPointData& point);
    void Draw(const CMap_DXFLineData& line);
    void Draw(const CMap_DXFPlaneData& plane);
    void Draw(const CMap_DXFEllipseData& ellipse);

    /// Nothing unless the text's position is in view; a dash when it is too small to read.
    void Draw(const CMap_DXFTextData& text);

private:
    [[nodiscard]] bool IsInView(QPoint pixel) const;
    void DrawMark(QPoint pixel, int length);
    void DrawVisibleArc(const CMap_DXFEllipseData& ellipse);
    void SetTextHeight(int cellHeight);

    QPainter& painter_;
    const CMapConvert& view_;
    MapPainter map_;
    Extent visible_;
    ColorRef color_;
    int textHeight_ = 0;
};

} // namespace cartoview::dxf
