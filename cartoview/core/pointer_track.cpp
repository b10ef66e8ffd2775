#include "cartoview/core/pointer_track.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace cartoview {
namespace {

constexpr double smallestMove = 1e-4;      // metres
constexpr double smallestDirection = 1e-6; // metres
constexpr double tipDistance = 15;         // pixels ahead of the position
constexpr double wingLength = 25;          // pixels
constexpr double wingAngle = 0.3;          // radians
constexpr ColorRef pointerColor = MakeColorRef(136, 0, 0);

QPolygon Arrowhead(const CMapConvert& view, const Coordinate& previous, const Coordinate& current)
{
    const double north = current.x - previous.x;
    const double east = current.y - previous.y;
    if (!(std::abs(north) >= smallestDirection || std::abs(east) >= smallestDirection)) {
        return {};
    }
    const double ahead = view.GetScale() * tipDistance / std::hypot(north, east);
    const QPoint tip = view.WorldToClient({current.x + ahead * north, current.y + ahead * east});
    const double backwards = std::atan2(north, east) + std::numbers::pi;
    const auto wing = [&](double angle) {
        return tip + QPoint(CMapConvert::ToPixel(wingLength * std::cos(angle)),
                            -CMapConvert::ToPixel(wingLength * std::sin(angle)));
    };
    return {tip, wing(backwards - wingAngle), view.WorldToClient(current), wing(backwards + wingAngle), tip};
}

void Invert(QPainter& painter, const QPolygon& outline)
{
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(ToQColor(pointerColor), 2));
    painter.drawPolyline(outline);
    painter.restore();
}

} // namespace

void PointerTrack::Draw(QPainter& painter, const CMapConvert& view, const Coordinate& position, bool redraw)
{
    if (!HasDirection()) {
        track_.push_back(position);
        return;
    }
    if (!redraw) {
        const Coordinate last = track_.back();
        if (std::abs(position.x - last.x) < smallestMove && std::abs(position.y - last.y) < smallestMove) {
            return;
        }
        track_ = {last, position};
    }
    Invert(painter, outline_);
    outline_ = Arrowhead(view, track_.front(), track_.back());
    Invert(painter, outline_);
}

void PointerTrack::Restore(QPainter& painter, const CMapConvert& view)
{
    if (HasDirection()) {
        ForgetOutline();
        Draw(painter, view, track_.back(), true);
    }
}

} // namespace cartoview
