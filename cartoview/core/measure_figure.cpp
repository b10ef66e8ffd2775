#include "cartoview/core/measure_figure.h"

#include "platform/format.h"

#include <QPainter>

#include <cmath>

namespace cartoview {
namespace {

/// Counted from the first point: products of zone-prefixed eastings would lose the second decimal.
double RingArea(std::span<const Coordinate> ring)
{
    const Coordinate origin = ring.front();
    double doubled = 0;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        doubled += (ring[i].x - origin.x) * (ring[i + 1].y - origin.y) -
                   (ring[i + 1].x - origin.x) * (ring[i].y - origin.y);
    }
    return std::abs(doubled) / 2;
}

void PaintLength(QPainter& painter, QPointF beside, double metres)
{
    const QPoint pixel(CMapConvert::ToPixel(beside.x()), CMapConvert::ToPixel(beside.y()));
    painter.drawText(QRect(pixel + QPoint(4, -8), QSize(200, 20)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, platform::Format("{:.2f}m", metres));
}

void PaintArea(QPainter& painter, const QPolygonF& pixels, double squareMetres)
{
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    painter.drawLine(pixels.back(), pixels.front());

    const QPointF middle = pixels.boundingRect().center();
    const QPoint pixel(static_cast<int>(middle.x()), static_cast<int>(middle.y()));
    painter.drawText(QRect(pixel + QPoint(-150, -10), QSize(300, 20)),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     platform::Format("{:.2f}m^2", squareMetres));
}

} // namespace

void PaintMeasurement(QPainter& painter, const CMapConvert& view, std::span<const Coordinate> points)
{
    QPolygonF pixels;
    for (const Coordinate& point : points) {
        pixels << view.WorldToClient(point);
    }

    painter.save();
    painter.setPen(Qt::green);
    painter.drawPolyline(pixels);
    double total = 0;
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        const double length = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        total += length;
        PaintLength(painter, (pixels[i - 1] + pixels[i]) / 2, length);
        PaintLength(painter, pixels[i], total);
    }
    if (points.size() >= 3) {
        PaintArea(painter, pixels, RingArea(points));
    }
    painter.restore();
}

} // namespace cartoview
