#include "fieldcalc/road/ui/view_icons.h"

#include <QPainter>

namespace fieldcalc {
namespace {

/// About the middle of the lens.
void DrawSign(QPainter& painter, ViewIcon icon)
{
    constexpr double reach = 5;
    constexpr QLineF across(-reach, 0, reach, 0);
    constexpr QLineF down(0, -reach, 0, reach);
    constexpr QRectF window(-reach, 1 - reach, 2 * reach, 2 * (reach - 1));
    switch (icon) {
    case ViewIcon::ZoomIn:
        painter.drawLines({across, down});
        break;
    case ViewIcon::ZoomOut:
        painter.drawLine(across);
        break;
    case ViewIcon::WindowZoom:
        painter.setPen(QPen(painter.pen().color(), 1, Qt::DotLine));
        painter.drawRect(window);
        break;
    case ViewIcon::FullView:
        painter.fillRect(window, painter.pen().color());
        break;
    }
}

} // namespace

QIcon DrawViewIcon(ViewIcon icon)
{
    constexpr int density = 2; // sharp on dense screens too
    constexpr QColor ink(31, 78, 121);
    constexpr QPointF lensCentre(13, 13);
    constexpr double lensRadius = 10;
    constexpr QLineF handle(8, 8, 15, 15);

    QPixmap pixmap(viewIconSize * density);
    pixmap.setDevicePixelRatio(density);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(lensCentre);
    painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(handle);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(), lensRadius, lensRadius);
    DrawSign(painter, icon);
    painter.end();
    return pixmap;
}

} // namespace fieldcalc
