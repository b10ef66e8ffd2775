#include "cartoview/core/compass_and_scale.h"
#include "cartoview/core/pointer_track.h"
#include "cartoview/map_manage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cartoview {
namespace {

enum Side : int { Left = 1, Right = 2, Above = 4, Below = 8 };

/// Where the line through `from` with that slope meets the edge on the first of the sides.
QPoint Crossing(QPoint from, double slope, int sides, const ClientRect& rect)
{
    const auto offset = [](int start, double by) {
        constexpr double limit = 1 << 30;
        return static_cast<int>(std::clamp(start + std::trunc(by), -limit, limit));
    };
    if ((sides & (Left | Right)) != 0) {
        const int x = (sides & Left) != 0 ? rect.left : rect.right;
        return {x, offset(from.y(), (static_cast<double>(x) - from.x()) * slope)};
    }
    const int y = (sides & Above) != 0 ? rect.top : rect.bottom;
    return {offset(from.x(), (static_cast<double>(y) - from.y()) / slope), y};
}

} // namespace

int CMapManage::OverlaySize(int size) const
{
    return overlaySize_ > 0 && size > 0 ? size : overlaySize_;
}

void CMapManage::DrawNorthPointer(QPainter& painter, int size) const
{
    PaintNorthArrow(painter, convert.GetGraphPar(), OverlaySize(size));
}

void CMapManage::DrawScale(QPainter& painter, int size) const
{
    PaintScaleBar(painter, convert.GetGraphPar(), OverlaySize(size));
}

void CMapManage::DrawPointer(QPainter& painter, const Coordinate& position, bool redraw)
{
    pointer_->Draw(painter, convert, position, redraw);
}

void CMapManage::DrawPointer_OnPaint(QPainter& painter)
{
    pointer_->Restore(painter, convert);
}

void CMapManage::ClearPointer()
{
    pointer_->ForgetOutline();
}

void CMapManage::DrawCircle(QPainter& painter, QPoint centre, int radius)
{
    if (radius <= 0) {
        return;
    }
    constexpr double turn = 2 * std::numbers::pi;
    constexpr double mostCorners = 1 << 16;
    const int corners = static_cast<int>(std::min(turn * radius, mostCorners));
    QPolygon outline;
    for (int corner = 0; corner <= corners; ++corner) {
        const double angle = turn * (corner % corners) / corners;
        outline << centre + QPoint(static_cast<int>(radius * std::cos(angle)),
                                   -static_cast<int>(radius * std::sin(angle)));
    }
    painter.drawPolyline(outline);
}

void CMapManage::DrawLine(QPainter& painter, QPoint a, QPoint b) const
{
    if (JudgeLineInRect(a, b, a, b)) {
        painter.drawLine(a, b);
    }
}

int CMapManage::EnCode(QPoint point, const ClientRect& rect)
{
    int sides = 0;
    if (point.x() < rect.left) {
        sides |= Left;
    } else if (point.x() > rect.right) {
        sides |= Right;
    }
    if (point.y() < rect.top) {
        sides |= Above;
    } else if (point.y() > rect.bottom) {
        sides |= Below;
    }
    return sides;
}

bool CMapManage::JudgeLineInRect(QPoint a, QPoint b, QPoint& clippedA, QPoint& clippedB) const
{
    // Exact crossings would need four cuts at most; whole pixels could circle a corner for ever.
    constexpr int mostCuts = 8;
    const ClientRect client = convert.GetClientRect();
    const QPointF direction = QPointF(b) - a;
    for (int cut = 0; cut <= mostCuts; ++cut) {
        const int sidesA = EnCode(a, client);
        const int sidesB = EnCode(b, client);
        if ((sidesA | sidesB) == 0) {
            clippedA = a;
            clippedB = b;
            return true;
        }
        if ((sidesA & sidesB) != 0) {
            break;
        }
        (sidesA != 0 ? a : b) =
            Crossing(a, direction.y() / direction.x(), sidesA != 0 ? sidesA : sidesB, client);
    }
    clippedA = clippedB = {-1000, -1000};
    return false;
}

} // namespace cartoview
