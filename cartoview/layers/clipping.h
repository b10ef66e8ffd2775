#pragma once

#include <QPointF>
#include <QRectF>

#include <functional>
#include <span>
#include <vector>

/// Cutting shapes down to a window, in doubles: zoomed far in, pixel positions outgrow any integer.
namespace cartoview {

/// Calls `onPiece` with each run of the polyline that lies in the window.
void ClipPolyline(std::span<const QPointF> vertices, const QRectF& window,
                  const std::function<void(std::span<const QPointF>)>& onPiece);

/// The part of a polygon that lies in the window. Where it was cut, it runs along the window's edges.
[[nodiscard]] std::vector<QPointF> ClipPolygon(std::span<const QPointF> vertices, const QRectF& window);

} // namespace cartoview
