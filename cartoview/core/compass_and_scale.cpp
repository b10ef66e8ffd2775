#include "cartoview/core/compass_and_scale.h"

#include "platform/numbers.h"

#include <QPainter>

namespace cartoview {
namespace {

constexpr ColorRef arrowBlue = MakeColorRef(38, 98, 222);
constexpr int centredAtTop = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;

QColor ContrastColor(const GraphParameter& view)
{
    return ToQColor(view.background ^ MakeColorRef(255, 255, 255));
}

QString LengthLabel(double metres)
{
    if (metres < 1) {
        return platform::FixedText(metres, 2) + u'm';
    }
    return platform::FixedText(metres, metres < 5 ? 1 : 0) + u'm';
}

} // namespace

void PaintNorthArrow(QPainter& painter, const GraphParameter& view, int size)
{
    if (size <= 0) {
        return;
    }
    const int right = view.client.right;
    const int top = view.client.top;
    const QPoint tip(right - size, top + 3 * size / 2);
    const QPoint notch(right - size, top + 11 * size / 4);
    const int wingY = top + 7 * size / 2;

    painter.save();
    painter.setPen(ContrastColor(view));
    painter.setBrush(ToQColor(arrowBlue));
    painter.drawPolygon(QPolygon{tip, {right - size / 2, wingY}, notch});
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon{tip, {right - 3 * size / 2, wingY}, notch});

    // `size` is the height of the line of text; Qt's pixel size leaves out a sixth of that.
    QFont font("Tahoma", -1, QFont::Bold);
    font.setPixelSize(std::max(1, 5 * size / 6));
    painter.setFont(font);
    painter.drawText(QRect(right - 2 * size, top + size / 2, 2 * size, 2 * size), centredAtTop, "N");
    painter.restore();
}

void PaintScaleBar(QPainter& painter, const GraphParameter& view, int size)
{
    if (size <= 0) {
        return;
    }
    const int right = view.client.right - size / 2;
    const int left = right - 3 * size;
    const int top = view.client.bottom - size;
    const int bottom = top + size / 5;
    const int middle = CMapConvert::ToPixel((top + bottom) / 2.0);

    painter.save();
    painter.setPen(ContrastColor(view));
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(left, middle, right, middle);

    const int tenthsOfPoint = 7 * size / 2;
    QFont font("Arial");
    font.setPointSizeF(tenthsOfPoint / 10.0);
    painter.setFont(font);
    painter.drawText(QRect(left, top - size / 2, right - left, size / 2), centredAtTop,
                     LengthLabel(view.scaleEast * (right - left)));
    painter.restore();
}

} // namespace cartoview
