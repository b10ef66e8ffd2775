#include "geodesy/sphere_view.h"

#include "geodesy/validation.h"

#include <cmath>

namespace geodesy {

SphereView::SphereView(double centreLatitude)
    : latitude_(centreLatitude), sine_(std::sin(centreLatitude)),
      cosine_(IsPole(centreLatitude) ? 0 : std::cos(centreLatitude))
{
}

SphereView::Direction SphereView::DirectionOf(LatLon point) const
{
    const double alongAxis = std::sin(point.latitude);
    const double fromAxis = std::cos(point.latitude);
    const double inMeridian = fromAxis * std::cos(point.longitude);
    return {.north = cosine_ * alongAxis - sine_ * inMeridian,
            .east = fromAxis * std::sin(point.longitude),
            .up = sine_ * alongAxis + cosine_ * inMeridian};
}

LatLon SphereView::PointAt(double arc, NorthEast heading) const
{
    const double length = std::hypot(heading.north, heading.east);
    if (length == 0) {
        return {latitude_, 0};
    }
    const double north = std::sin(arc) * heading.north / length;
    const double east = std::sin(arc) * heading.east / length;
    const double up = std::cos(arc);
    const double alongAxis = sine_ * up + cosine_ * north;
    const double inMeridian = cosine_ * up - sine_ * north;
    return {std::atan2(alongAxis, std::hypot(inMeridian, east)), std::atan2(east, inMeridian)};
}

} // namespace geodesy
