#include "fieldcalc/road/ui/road_viewport.h"

#include "fieldcalc/road/segment.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {

using geodesy::NorthEast;

QPointF RoadViewport::WorldToScreen(NorthEast point) const
{
    return {(point.east - origin_.east) / scale_, frame_.height() - (point.north - origin_.north) / scale_};
}

NorthEast RoadViewport::ScreenToWorld(QPointF pixel) const
{
    return {.north = origin_.north + (frame_.height() - pixel.y()) * scale_,
            .east = origin_.east + pixel.x() * scale_};
}

bool RoadViewport::MayShow(NorthEast point, double radius) const
{
    const NorthEast centre = ScreenToWorld(QRectF({}, frame_).center());
    return Distance(centre, point) <= radius + Distance(centre, origin_);
}

void RoadViewport::Fit(std::span<const NorthEast> points, const QMarginsF& margins)
{
    origin_ = {};
    scale_ = 1;
    if (points.empty()) {
        return;
    }
    const auto [south, north] = std::ranges::minmax(points, {}, &NorthEast::north);
    const auto [west, east] = std::ranges::minmax(points, {}, &NorthEast::east);
    const QSizeF inner = QRectF({}, frame_).marginsRemoved(margins).size();
    const bool roomy = inner.width() > 0 && inner.height() > 0;
    const QSizeF room = roomy ? inner : frame_;
    const double scale =
        std::max((east.east - west.east) / room.width(), (north.north - south.north) / room.height());
    if (scale > 0) {
        SetScale(scale);
    }
    const QPointF lowerLeft = roomy ? QPointF(margins.left(), margins.bottom()) : QPointF();
    origin_ = {.north = south.north - lowerLeft.y() * scale_, .east = west.east - lowerLeft.x() * scale_};
}

void RoadViewport::ZoomIn()
{
    constexpr double factor = 0.75;
    ZoomBy(factor);
}

void RoadViewport::ZoomOut()
{
    constexpr double factor = 1.25;
    ZoomBy(factor);
}

void RoadViewport::ZoomTo(const QRectF& window)
{
    if (!window.isNull()) {
        origin_ = ScreenToWorld(window.bottomLeft());
        SetScale(scale_ * std::max(window.width() / frame_.width(), window.height() / frame_.height()));
    }
}

void RoadViewport::Pan(QPointF shift)
{
    origin_.north += shift.y() * scale_;
    origin_.east -= shift.x() * scale_;
}

void RoadViewport::SetScale(double scale)
{
    constexpr double finest = 1e-5; // a tenth of the last digit shown
    constexpr double coarsest = 1e6;
    scale_ = std::clamp(scale, finest, coarsest);
}

void RoadViewport::ZoomBy(double factor)
{
    const double before = scale_;
    SetScale(scale_ * factor);
    origin_.north += frame_.height() / 2 * (before - scale_);
    origin_.east += frame_.width() / 2 * (before - scale_);
}

} // namespace fieldcalc
