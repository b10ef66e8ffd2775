#include "cartoview/layers/clipping.h"

#include <array>

namespace cartoview {
namespace {

/// The side of one window edge on which the window lies.
struct HalfPlane {
    Qt::Orientation edge;
    double limit;
    double inward; ///< 1 or -1

    [[nodiscard]] double Depth(QPointF point) const
    {
        return ((edge == Qt::Vertical ? point.x() : point.y()) - limit) * inward;
    }

    [[nodiscard]] bool Contains(QPointF point) const { return Depth(point) >= 0; }

    /// Measured from the inner point, so that an outer one far away costs no precision.
    [[nodiscard]] QPointF Crossing(QPointF inner, QPointF outer) const
    {
        const QPointF point = inner + (outer - inner) * (Depth(inner) / (Depth(inner) - Depth(outer)));
        return edge == Qt::Vertical ? QPointF(limit, point.y()) : QPointF(point.x(), limit);
    }
};

using Sides = std::array<HalfPlane, 4>;

Sides SidesOf(const QRectF& window)
{
    return {{{Qt::Vertical, window.left(), 1},
             {Qt::Vertical, window.right(), -1},
             {Qt::Horizontal, window.top(), 1},
             {Qt::Horizontal, window.bottom(), -1}}};
}

struct Segment {
    QPointF from;
    QPointF to;
    bool leavesWindow = false;
};

/// False when nothing of the segment is left.
bool Clip(Segment& segment, const Sides& sides)
{
    for (const HalfPlane& side : sides) {
        const bool fromInside = side.Contains(segment.from);
        const bool toInside = side.Contains(segment.to);
        if (!fromInside && !toInside) {
            return false;
        }
        if (!fromInside) {
            segment.from = side.Crossing(segment.to, segment.from);
        } else if (!toInside) {
            segment.to = side.Crossing(segment.from, segment.to);
            segment.leavesWindow = true;
        }
    }
    return true;
}

} // namespace

void ClipPolyline(std::span<const QPointF> vertices, const QRectF& window,
                  const std::function<void(std::span<const QPointF>)>& onPiece)
{
    const Sides sides = SidesOf(window);
    std::vector<QPointF> piece;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        Segment segment{vertices[i - 1], vertices[i]};
        if (!Clip(segment, sides)) {
            continue;
        }
        if (piece.empty()) {
            piece.push_back(segment.from);
        }
        piece.push_back(segment.to);
        if (segment.leavesWindow || i + 1 == vertices.size()) {
            onPiece(piece);
            piece.clear();
        }
    }
}

std::vector<QPointF> ClipPolygon(std::span<const QPointF> vertices, const QRectF& window)
{
    std::vector<QPointF> polygon(vertices.begin(), vertices.end());
    std::vector<QPointF> kept;
    for (const HalfPlane& side : SidesOf(window)) {
        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const QPointF from = polygon[i];
            const QPointF to = polygon[(i + 1) % polygon.size()];
            if (side.Contains(from)) {
                kept.push_back(from);
                if (!side.Contains(to)) {
                    kept.push_back(side.Crossing(from, to));
                }
            } else if (side.Contains(to)) {
                kept.push_back(side.Crossing(to, from));
            }
        }
        polygon.swap(kept);
    }
    return polygon;
}

} // namespace cartoview
