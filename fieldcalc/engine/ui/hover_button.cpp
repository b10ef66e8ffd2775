#include "fieldcalc/engine/ui/hover_button.h"

namespace fieldcalc {

CHoverButton::CHoverButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void CHoverButton::SetIcons(const QIcon& hover, const QIcon& normal, QSize size)
{
    QIcon both;
    both.addPixmap((normal.isNull() ? hover : normal).pixmap(size), QIcon::Normal);
    both.addPixmap(hover.pixmap(size), QIcon::Active);
    setIcon(both);
    setIconSize(size);
}

} // namespace fieldcalc
