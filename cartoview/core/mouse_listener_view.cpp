#include "cartoview/core/measure_figure.h"
#include "cartoview/map_manage.h"
#include "cartoview/mouse_listener.h"

#include <QPainter>

namespace cartoview {
namespace {

bool IsDragTool(MouseTool tool)
{
    return tool == MouseTool::ZoomIn || tool == MouseTool::ZoomOut || tool == MouseTool::Pan ||
           tool == MouseTool::BoxSelect;
}

void PaintRubberBand(QPainter& painter, MouseTool tool, QPoint press, QPoint cursor)
{
    painter.save();
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    if (tool == MouseTool::Pan) {
        painter.drawLine(press, cursor);
    } else {
        painter.drawRect(QRectF(press, cursor).normalized());
    }
    painter.restore();
}

} // namespace

void CMouseListenerView::OnLButtonDown(const CMouseEvent& event, QPainter* painter)
{
    CMapManage* map = event.GetSource();
    if (map == nullptr) {
        return;
    }
    pressPoint_ = event.GetPoint();
    map->UncoverOwner();
    if (event.GetOperate() == MouseTool::Measure) {
        Measure(*map, painter);
    }
}

void CMouseListenerView::Measure(CMapManage& map, QPainter* painter)
{
    if (!measured_.empty() && map.convert.WorldToClient(measured_.back()) == pressPoint_) {
        return;
    }
    measured_.push_back(map.convert.ClientToWorld(pressPoint_));
    if (measured_.size() == 1) {
        return;
    }

    const auto figure = [view = map.convert, points = measured_](QPainter& on) {
        PaintMeasurement(on, view, points);
    };
    if (painter == nullptr) {
        measureOverlay_ = map.ShowOverOwner(figure);
    } else {
        figure(*painter);
    }
}

void CMouseListenerView::OnCancel()
{
    measured_.clear();
    if (measureOverlay_) {
        measureOverlay_->hide();
        measureOverlay_.clear();
    }
}

void CMouseListenerView::OnMouseMove(const CMouseEvent& event, QPainter* painter, bool panPreview)
{
    CMapManage* map = event.GetSource();
    const MouseTool tool = event.GetOperate();
    if (map == nullptr || !IsDragTool(tool)) {
        return;
    }

    const QPoint cursor = event.GetPoint();
    if (tool == MouseTool::Pan && panPreview) {
        map->OnDraw(painter, cursor.x() - pressPoint_.x(), cursor.y() - pressPoint_.y());
    } else if (painter == nullptr) {
        map->ShowOverOwner([tool, press = pressPoint_, cursor](QPainter& overlay) {
            overlay.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            PaintRubberBand(overlay, tool, press, cursor);
        });
    } else {
        map->OnDraw(painter);
        PaintRubberBand(*painter, tool, pressPoint_, cursor);
    }
}

void CMouseListenerView::OnLButtonUp(const CMouseEvent& event)
{
    CMapManage* map = event.GetSource();
    if (map == nullptr || event.GetOperate() == MouseTool::Measure) {
        return;
    }
    map->UncoverOwner();
    switch (event.GetOperate()) {
    case MouseTool::ZoomIn:
        map->ZoomIn(pressPoint_, event.GetPoint());
        break;
    case MouseTool::ZoomOut:
        map->ZoomOut(pressPoint_, event.GetPoint());
        break;
    case MouseTool::Pan:
        map->Move(pressPoint_, event.GetPoint());
        break;
    case MouseTool::BoxSelect:
        map->SelectEntity(pressPoint_, event.GetPoint());
        break;
    default:
        break;
    }
}

} // namespace cartoview
