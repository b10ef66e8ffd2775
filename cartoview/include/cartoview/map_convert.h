#pragma once

#include "cartoview/color.h"
#include "cartoview/coordinates.h"
#include "cartoview/export.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace cartoview {

/// Pixels. Unlike in a QRect, `right` and `bottom` lie just outside.
struct ClientRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] static ClientRect From(const QRect& rect)
    {
        return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
    }

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
    [[nodiscard]] bool IsEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] QRect ToQRect() const { return {left, top, Width(), Height()}; }

    bool operator==(const ClientRect&) const = default;
};

/// What part of the world a window shows.
struct GraphParameter {
    Coordinate start;      ///< the world position of the client rectangle's bottom-left corner
    double scaleNorth = 1; ///< metres per pixel
    double scaleEast = 1;
    int reserved = 0; ///< carried for the host, never read
    ClientRect client;
    ColorRef background = MakeColorRef(255, 255, 255); ///< also the map's transparent colour
};

/// A view, and the conversion between its world coordinates and its pixels.
class CARTOVIEW_EXPORT CMapConvert {
public:
    void SetStartCor(const Coordinate& start) { view_.start = start; }
    [[nodiscard]] Coordinate GetStartCor() const { return view_.start; }

    void SetScale(double scaleEast, double scaleNorth);
    void SetScale(double scale) { SetScale(scale, scale); }
    [[nodiscard]] double GetScale() const { return view_.scaleEast; }

    void SetGraphPar(const GraphParameter& view) { view_ = view; }
    [[nodiscard]] GraphParameter GetGraphPar() const { return view_; }

    void SetClientRect(const ClientRect& client) { view_.client = client; }
    [[nodiscard]] ClientRect GetClientRect() const { return view_.client; }
    [[nodiscard]] bool PtInClientRect(QPoint pixel) const;

    void SetBackGroundColor(ColorRef color) { view_.background = color; }
    [[nodiscard]] ColorRef GetBackGroundColor() const { return view_.background; }

    [[nodiscard]] int GetScreenLength(double worldLength) const;
    [[nodiscard]] double GetSurveyLength(int pixels) const { return pixels * view_.scaleEast; }

    /// The position in pixels, neither rounded nor limited: for clipping before drawing.
    [[nodiscard]] QPointF WorldToExactClient(double x, double y) const
    {
        constexpr double smallestScale = 1e-9;
        return {
            view_.scaleEast > smallestScale ? (y - view_.start.y) / view_.scaleEast + view_.client.left : 0,
            view_.scaleNorth > smallestScale ? view_.client.bottom - (x - view_.start.x) / view_.scaleNorth
                                             : 0};
    }

    /// The pixel of an exact position: half a pixel more, truncated toward zero, within ±2^30; 0 for NaN.
    [[nodiscard]] static int ToPixel(double exact)
    {
        constexpr double limit = 1 << 30;
        return std::isnan(exact) ? 0 : static_cast<int>(std::clamp(exact + 0.5, -limit, limit));
    }

    [[nodiscard]] QPoint WorldToClient(const Coordinate& world) const
    {
        const QPointF exact = WorldToExactClient(world.x, world.y);
        return {ToPixel(exact.x()), ToPixel(exact.y())};
    }
    void WorldToClient(double x, double y, int& px, int& py) const;

    [[nodiscard]] Coordinate ClientToWorld(QPoint pixel) const;
    void ClientToWorld(int px, int py, double& x, double& y) const;

    /// In place: (x, y) becomes (px, py), and back.
    void WorldToClient(double& a, double& b) const;
    void ClientToWorld(double& a, double& b) const;

    /// Whether position, scale or background have changed since this last returned true.
    bool IsGraphParChanged();

    /// The name is only kept: a host that wants its view back in the next run stores it itself.
    void SetConfigFileName(const QString& name) { configFileName_ = name; }
    bool ConfigRead() { return true; }
    void ConfigSave() {}

private:
    GraphParameter view_;
    GraphParameter lastChecked_;
    QString configFileName_;
};

} // namespace cartoview
