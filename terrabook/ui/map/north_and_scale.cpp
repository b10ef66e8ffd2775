#include "terrabook/ui/map/north_and_scale.h"

#include "platform/numbers.h"
#include "terrabook/ui/map/map_font.h"

#include <QPainter>

namespace terrabook {
namespace {

constexpr int barLength = 120;
constexpr int centred = Qt::AlignHCenter | static_cast<int>(Qt::TextDontClip);

} // namespace

void DrawNorthArrow(QPainter& painter, QSize picture)
{
    constexpr QPoint tip(-29, 14);
    constexpr QPoint notch(-29, 50);
    painter.save();
    painter.translate(picture.width(), 0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({tip, {-14, 72}, notch}));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({tip, {-44, 72}, notch}));
    painter.setFont(MapFont("Cambria", 18));
    painter.drawText(QRect(-44, 72, 30, 25), centred, "N");
    painter.restore();
}

void DrawScaleBar(QPainter& painter, QSize picture, double scale)
{
    constexpr QRect bar(-140, -25, barLength, 5);
    painter.save();
    painter.translate(picture.width(), picture.height());
    painter.fillRect(bar, Qt::black);
    painter.fillRect(bar.adjusted(barLength / 2, 1, -1, -1), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(MapFont("Cambria", 12));
    painter.drawText(QRect(bar.left(), -47, barLength, 18), centred, ScaleBarText(scale));
    painter.restore();
}

QString ScaleBarText(double scale)
{
    const int decimals = (scale < 1 ? 1 : 0) + (scale <= 0.1 ? 1 : 0);
    return platform::FixedText(scale * barLength, decimals) + " m";
}

} // namespace terrabook
