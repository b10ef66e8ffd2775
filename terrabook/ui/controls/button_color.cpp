#include "terrabook/ui/controls/button_color.h"

#include "platform/environment.h"

#include <QPainter>

namespace terrabook {

CButtonColor::CButtonColor(const char* name)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (const auto chosen = platform::CurrentPrompts().ChooseColour(color_.rgb() & RGB_MASK)) {
            SetColor(QColor::fromRgb(*chosen));
        }
    });
}

void CButtonColor::SetColor(const QColor& color)
{
    color_ = color;
    update();
}

QSize CButtonColor::sizeHint() const
{
    return QSizeF(3 * fontMetrics().height(), 1.4 * fontMetrics().height()).toSize();
}

void CButtonColor::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(QPen(Qt::white, 1, hasFocus() ? Qt::DotLine : Qt::SolidLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace terrabook
