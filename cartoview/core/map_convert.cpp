#include "cartoview/map_convert.h"

namespace cartoview {

void CMapConvert::SetScale(double scaleEast, double scaleNorth)
{
    view_.scaleEast = scaleEast;
    view_.scaleNorth = scaleNorth;
}

bool CMapConvert::PtInClientRect(QPoint pixel) const
{
    return !view_.client.IsEmpty() && view_.client.ToQRect().contains(pixel);
}

int CMapConvert::GetScreenLength(double worldLength) const
{
    constexpr double smallestScale = 1e-7;
    return view_.scaleEast < smallestScale ? 0 : ToPixel(worldLength / view_.scaleEast);
}

void CMapConvert::WorldToClient(double x, double y, int& px, int& py) const
{
    const QPoint pixel = WorldToClient(Coordinate{x, y});
    px = pixel.x();
    py = pixel.y();
}

Coordinate CMapConvert::ClientToWorld(QPoint pixel) const
{
    const QPointF exact = pixel;
    return {(view_.client.bottom - exact.y()) * view_.scaleNorth + view_.start.x,
            (exact.x() - view_.client.left) * view_.scaleEast + view_.start.y};
}

void CMapConvert::ClientToWorld(int px, int py, double& x, double& y) const
{
    const Coordinate world = ClientToWorld(QPoint(px, py));
    x = world.x;
    y = world.y;
}

void CMapConvert::WorldToClient(double& a, double& b) const
{
    const QPoint pixel = WorldToClient(Coordinate{a, b});
    a = pixel.x();
    b = pixel.y();
}

void CMapConvert::ClientToWorld(double& a, double& b) const
{
    const auto truncated = [](double value) { return ToPixel(value - 0.5); };
    ClientToWorld(truncated(a), truncated(b), a, b);
}

bool CMapConvert::IsGraphParChanged()
{
    const auto differ = [](double a, double b, double tolerance) { return std::abs(a - b) > tolerance; };
    const bool changed = differ(view_.start.x, lastChecked_.start.x, 1e-7) ||
                         differ(view_.start.y, lastChecked_.start.y, 1e-7) ||
                         differ(view_.start.h, lastChecked_.start.h, 1e-4) ||
                         differ(view_.scaleEast, lastChecked_.scaleEast, 1e-8) ||
                         differ(view_.scaleNorth, lastChecked_.scaleNorth, 1e-8) ||
                         view_.background != lastChecked_.background;
    if (changed) {
        lastChecked_ = view_;
    }
    return changed;
}

} // namespace cartoview
