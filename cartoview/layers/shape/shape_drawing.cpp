#include "cartoview/layers/shape/shape_drawing.h"

#include "cartoview/layers/map_painter.h"
#include "cartoview/layers/view_extent.h"

#include <algorithm>
#include <optional>

namespace cartoview {
namespace {

/// Wider pens and marks would only overflow.
int WidthOf(const MapConfigItem& item)
{
    constexpr int widest = 1000;
    return std::clamp(item.width, 0, widest);
}

struct EntityPainter {
    MapPainter& painter;
    const CMapConvert& view;
    int markSize = 0;
    std::optional<Fill> fill{};

    /// For planes without a colour of their own. Empty paints every plane with the brush as it is.
    std::optional<ColorRef> layerColor{};

    void operator()(const CMap_ShapePoint& point) const
    {
        const QPoint pixel = painter.ToPixel(point.position);
        if (view.PtInClientRect(pixel)) {
            painter.DrawSquare(pixel, markSize);
        }
    }

    void operator()(const CMap_ShapeLine& line) const { painter.DrawPolyline(line.vertices); }

    void operator()(const CMap_ShapePlane& plane) const
    {
        if (!fill) {
            painter.DrawOutline(plane.vertices);
            return;
        }
        if (layerColor) {
            painter.SetBrush(plane.fillColor == noFillColor ? *layerColor
                                                            : static_cast<ColorRef>(plane.fillColor));
        }
        painter.DrawPolygon(plane.vertices, *fill);
    }
};

/// The visible area and as much around it as a pen can reach in from.
Extent ReachOf(const CMapConvert& view, int penWidth)
{
    const QRect reach = view.GetClientRect().ToQRect() + QMargins(1, 1, 1, 1) * (penWidth + 2);
    return ExtentBetween(view, reach.topLeft(), reach.bottomRight());
}

} // namespace

void DrawFeatures(QPainter& painter, const CMapConvert& view, const FeatureStore& store,
                  const MapConfigItem& item, const CancelToken& cancel)
{
    MapPainter map(painter, view);
    EntityPainter paint{
        .painter = map, .view = view, .markSize = WidthOf(item), .layerColor = item.fillColor};
    if (store.Type() == GeometryType::Point) {
        map.SetBrush(item.lineColor);
    } else if (store.Type() == GeometryType::Line || item.width != 0) {
        map.SetPen(item.lineColor, WidthOf(item));
    }
    if (item.fill) {
        paint.fill = item.blendFill ? Fill::Blend : Fill::Opaque;
    }

    const Extent reach = ReachOf(view, WidthOf(item));
    const bool isPolygons = store.Type() == GeometryType::Polygon;
    for (const FeatureStore::Feature& feature : store.Features()) {
        if (cancel.IsCancelled()) {
            return;
        }
        if (!FeatureStore::EntityInRect(feature, reach)) {
            continue;
        }
        const FeatureRecord& record = feature.record;
        if (!isPolygons || feature.partCount == 0 ||
            !map.DrawIfDot({record.least.x, record.least.y}, {record.most.x, record.most.y})) {
            store.ForEachEntity(feature, paint);
        }
    }
}

void HighlightFeatures(QPainter& painter, const CMapConvert& view, const FeatureStore& store,
                       const MapConfigItem& item, std::span<const int> fids)
{
    MapPainter map(painter, view);
    map.SetHighlight();
    const EntityPainter paint{
        .painter = map, .view = view, .markSize = WidthOf(item) + 1, .fill = Fill::Blend};
    for (const int fid : fids) {
        if (const FeatureStore::Feature* feature = store.Find(fid)) {
            store.ForEachEntity(*feature, paint);
        }
    }
}

} // namespace cartoview
