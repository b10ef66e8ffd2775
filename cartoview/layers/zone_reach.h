#pragma once

#include "cartoview/coordinate_transform.h"
#include "cartoview/core/extent.h"

#include <QPainter>
#include <QRectF>

#include <optional>

namespace cartoview {

/// Where a survey system can place a point. Its Gauss-Krüger projection places only a band of longitudes
/// about the central meridian, within the reach of its series (geodesy/gauss_kruger.h); the other
/// projections refuse single points at most. A point that it refuses has no place on the map: it is not
/// drawn, and never at a made-up one.
class ZoneReach {
public:
    /// The system is borrowed.
    explicit ZoneReach(const CCoordinateTransform& survey) : survey_(survey) {}

    /// Whether the system gives a position in degrees, x the latitude and y the longitude, a place.
    [[nodiscard]] bool Places(const Coordinate& degrees) const;

    /// The part of a box in degrees whose longitudes the system places; empty when it places none of them.
    [[nodiscard]] Extent PlacedPart(const Extent& degrees) const;

    /// A survey position, or where the system last places a position on its northing, moved towards the
    /// central meridian: for a view whose corners lie beyond. Unchanged where even the meridian is refused.
    [[nodiscard]] Coordinate IntoReach(const Coordinate& survey) const;

private:
    [[nodiscard]] bool PlacesSurvey(const Coordinate& survey) const;

    const CCoordinateTransform& survey_;
};

/// Keeps a painter within the pixels that the survey system places, for as long as it lives.
class ReachClip {
public:
    ReachClip(QPainter& painter, const std::optional<QRectF>& reach)
        : painter_(painter), clips_(reach.has_value())
    {
        if (clips_) {
            painter_.save();
            painter_.setClipRect(*reach, Qt::IntersectClip);
        }
    }
    ~ReachClip()
    {
        if (clips_) {
            painter_.restore();
        }
    }
    Q_DISABLE_COPY_MOVE(ReachClip)

private:
    QPainter& painter_;
    bool clips_;
};

} // namespace cartoview
