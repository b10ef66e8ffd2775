#include "fieldcalc/engine/ui/static_ex.h"

#include "platform/environment.h"

#include <QApplication>
#include <QMouseEvent>

namespace fieldcalc {

void CStaticEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    if (toggled_ != nullptr) {
        toggled_->setVisible(toggled_->isHidden());
    }
    emit Clicked();
    if (!link_.isEmpty()) {
        OpenLink();
    }
}

void CStaticEx::OpenLink()
{
    if (!platform::CurrentDesktop().OpenLink(link_)) {
        QApplication::beep();
        platform::ShowMessage("Unable to open " + link_ + ".");
        return;
    }
    constexpr QColor visited(0, 128, 192);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, visited);
    setPalette(colours);
}

} // namespace fieldcalc
