#include "terrabook/ui/controls/xp_button.h"

#include <QPainter>

namespace terrabook {
namespace {

constexpr double cornerRadius = 5;
constexpr int edge = 2;

void PaintRim(QPainter& painter, const QRect& face)
{
    painter.fillRect(face.x(), face.y(), face.width(), 2, QColor(168, 210, 121));
    painter.fillRect(face.x(), face.bottom() - 1, face.width(), 2, QColor(128, 151, 0));
    painter.fillRect(face.x(), face.y() + 2, 3, face.height() - 4, QColor(168, 196, 88));
    painter.fillRect(face.right() - 2, face.y() + 2, 3, face.height() - 4, QColor(168, 228, 106));
}

} // namespace

CXpButton::CXpButton(const char* name, const QString& text) : QPushButton(text)
{
    setObjectName(name);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize CXpButton::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(text()) + 2 * fontMetrics().height(), sizeHint().height()};
}

void CXpButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(222, 223, 236));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRect face = rect().adjusted(edge, edge, -edge, -edge);
    PaintFace(painter, face);
    if (underMouse()) {
        PaintRim(painter, face);
    }
    PaintText(painter);
}

void CXpButton::PaintFace(QPainter& painter, const QRect& face) const
{
    constexpr int lastStep = 63;
    const int greyDivisor = underMouse() ? 4 : 3;
    const int focusedBlueDivisor = underMouse() ? 3 : 4;
    const int blueDivisor = hasFocus() ? focusedBlueDivisor : 5;
    for (int y = 0; y < face.height(); ++y) {
        const int step = y * lastStep / face.height();
        const int grey = 255 - step / greyDivisor;
        painter.fillRect(face.x(), face.y() + y, face.width(), 1,
                         QColor(grey, grey, 255 - step / blueDivisor));
    }
}

void CXpButton::PaintText(QPainter& painter) const
{
    const QRect shifted = rect().translated(1, 1);
    if (!isEnabled()) {
        painter.setPen(Qt::white);
        painter.drawText(shifted, Qt::AlignCenter, text());
    }
    painter.setPen(isEnabled() ? Qt::black : Qt::darkGray);
    painter.drawText(isDown() ? shifted : rect(), Qt::AlignCenter, text());
}

} // namespace terrabook
