#include "cartoview/layers/dxf/record_painter.h"

#include "cartoview/layers/view_extent.h"
#include "geodesy/angles.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace cartoview::dxf {
namespace {

// Pixels.
constexpr int smallestText = 4;
constexpr int largestText = 4096;
constexpr int largestPlainRadius = 2048;

/// A font is asked for by its em, but a text's height is that of the whole line.
double EmPerCell()
{
    constexpr int sampleSize = 256;
    static const double ratio =
        sampleSize / std::max<double>(QFontMetricsF(MapFont(sampleSize)).height(), sampleSize);
    return ratio;
}

} // namespace

RecordPainter::RecordPainter(QPainter& painter, const CMapConvert& view, ColorRef color)
    : painter_(painter), view_(view), map_(painter, view), visible_(VisibleExtent(view)), color_(color)
{
    map_.SetPen(color);
    map_.SetTextColor(color);
}

void RecordPainter::Draw(const CMap_DXFPointData& point)
{
    DrawMark(map_.ToPixel(point.position), 1);
}

void RecordPainter::Draw(const CMap_DXFLineData& line)
{
    map_.DrawPolyline(line.vertices);
}

void RecordPainter::Draw(const CMap_DXFPlaneData& plane)
{
    if (plane.vertices.size() < 3) {
        return;
    }
    if (plane.filled) {
        map_.SetBrush(color_);
        map_.DrawPolygon(plane.vertices);
    } else {
        map_.DrawOutline(plane.vertices);
    }
}

void RecordPainter::Draw(const CMap_DXFEllipseData& ellipse)
{
    const CVector radii(ellipse.northRadius, ellipse.eastRadius);
    const CVector least = ellipse.center - radii;
    const CVector most = ellipse.center + radii;
    if (!visible_.Intersects({least.x, least.y, most.x, most.y})) {
        return;
    }
    const int halfWidth = view_.GetScreenLength(ellipse.eastRadius);
    const int halfHeight = view_.GetScreenLength(ellipse.northRadius);
    if (halfWidth == 0 || halfHeight == 0) {
        return;
    }
    if (std::max(halfWidth, halfHeight) > largestPlainRadius) {
        DrawVisibleArc(ellipse);
        return;
    }
    // The pen adds one pixel to the right and below.
    const QPoint corner = map_.ToPixel(ellipse.center) - QPoint(halfWidth, halfHeight);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QRect(corner, QSize(2 * halfWidth - 1, 2 * halfHeight - 1)));
}

/// Spends all its segments on the directions in which the view lies, so it stays round at any zoom.
void RecordPainter::DrawVisibleArc(const CMap_DXFEllipseData& ellipse)
{
    constexpr int segmentCount = 720;
    const auto parameterOf = [&ellipse](double north, double east) {
        return std::atan2((north - ellipse.center.x) / ellipse.northRadius,
                          (east - ellipse.center.y) / ellipse.eastRadius);
    };
    const double middle = parameterOf(std::midpoint(visible_.minNorth, visible_.maxNorth),
                                      std::midpoint(visible_.minEast, visible_.maxEast));
    double reach = visible_.Contains(ellipse.center.x, ellipse.center.y) ? geodesy::pi : 0;
    for (const double north : {visible_.minNorth, visible_.maxNorth}) {
        for (const double east : {visible_.minEast, visible_.maxEast}) {
            reach =
                std::max(reach, std::abs(std::remainder(parameterOf(north, east) - middle, 2 * geodesy::pi)));
        }
    }

    constexpr double overshoot = 1.1; // puts the arc's ends out of sight
    reach = std::min(reach * overshoot, geodesy::pi);

    std::array<CVector, segmentCount + 1> points;
    for (int i = 0; i <= segmentCount; ++i) {
        const double t = std::lerp(middle - reach, middle + reach, static_cast<double>(i) / segmentCount);
        points[i] =
            ellipse.center + CVector(ellipse.northRadius * std::sin(t), ellipse.eastRadius * std::cos(t));
    }
    map_.DrawPolyline(points);
}

void RecordPainter::Draw(const CMap_DXFTextData& text)
{
    const QPoint anchor = map_.ToPixel(text.position);
    const int height = view_.GetScreenLength(text.height);
    if (height < smallestText) {
        DrawMark(anchor, 2);
        return;
    }
    if (height > largestText || !IsInView(anchor)) {
        return;
    }
    SetTextHeight(height);
    const QTransform upright = painter_.transform();
    painter_.translate(anchor);
    painter_.rotate(-std::fmod(text.rotationDegrees, 360));
    painter_.translate(-anchor);
    map_.DrawText(anchor, text.text, text.alignment);
    painter_.setTransform(upright);
}

bool RecordPainter::IsInView(QPoint pixel) const
{
    return view_.GetClientRect().ToQRect().adjusted(0, 0, 1, 1).contains(pixel);
}

/// A row of pixels that begins just left of the given one.
void RecordPainter::DrawMark(QPoint pixel, int length)
{
    if (IsInView(pixel)) {
        painter_.fillRect(pixel.x() - 1, pixel.y(), length, 1, ToQColor(color_));
    }
}

void RecordPainter::SetTextHeight(int cellHeight)
{
    if (cellHeight != textHeight_) {
        textHeight_ = cellHeight;
        map_.SetFont(MapFont(qRound(cellHeight * EmPerCell())));
    }
}

} // namespace cartoview::dxf
