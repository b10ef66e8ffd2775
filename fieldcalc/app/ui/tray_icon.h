#pragma once

#include "fieldcalc/app/ui/command.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include <functional>

namespace fieldcalc {

/// The icon in the notification area, which stands for the window while that is minimised. On a
/// desktop without such an area the window minimises as any other.
class TrayIcon : public QSystemTrayIcon {
public:
    /// The window becomes its parent.
    TrayIcon(QWidget& window, const std::function<void(Command)>& run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnActivated(ActivationReason reason);

    QWidget& window_;
    QMenu menu_;
};

} // namespace fieldcalc
