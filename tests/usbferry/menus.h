#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

namespace usbferry {

/// Right-clicks a viewport, chooses the item `choice` if there is one, and returns the enabled items.
inline QStringList UseContextMenu(QWidget* viewport, const QString& choice = {})
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &click);
    QWidget* menu = QApplication::activePopupWidget();
    if (menu == nullptr) {
        return {"no menu"};
    }
    menu->close();

    QStringList enabled;
    for (QAction* action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            enabled.append(action->text());
        }
        if (action->isEnabled() && action->text() == choice) {
            action->trigger();
        }
    }
    return enabled;
}

} // namespace usbferry
