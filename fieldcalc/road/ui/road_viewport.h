#pragma once

#include "geodesy/coordinates.h"

#include <QMarginsF>
#include <QRectF>

#include <span>

namespace fieldcalc {

/// The part of the plane that a frame of pixels shows, north up.
class RoadViewport {
public:
    /// Metres per pixel.
    [[nodiscard]] double Scale() const { return scale_; }

    [[nodiscard]] QPointF WorldToScreen(geodesy::NorthEast point) const;
    [[nodiscard]] geodesy::NorthEast ScreenToWorld(QPointF pixel) const;

    /// Whether anything within `radius` metres of the point could be in the frame.
    [[nodiscard]] bool MayShow(geodesy::NorthEast point, double radius) const;

    /// The lower left corner stays.
    void Resize(QSizeF frame) { frame_ = frame; }

    /// Fills the frame within the margins (in pixels) from its lower left corner. Points without extent are
    /// shown at one metre a pixel. Margins that leave no room are dropped.
    void Fit(std::span<const geodesy::NorthEast> points, const QMarginsF& margins = {});

    /// About the centre.
    void ZoomIn();
    void ZoomOut();

    /// Fills the frame from its lower left corner. A mere point changes nothing.
    void ZoomTo(const QRectF& window);

    /// The drawing moves by that many pixels.
    void Pan(QPointF shift);

private:
    void SetScale(double scale);
    void ZoomBy(double factor);

    QSizeF frame_{1, 1};
    geodesy::NorthEast origin_; ///< at the lower left corner
    double scale_ = 1;
};

} // namespace fieldcalc
