#include "fieldcalc/app/ui/tray_icon.h"

#include "fieldcalc/app/build_date.h"
#include "fieldcalc/app/ui/program_icon.h"

#include <QApplication>
#include <QEvent>

namespace fieldcalc {

TrayIcon::TrayIcon(QWidget& window, const std::function<void(Command)>& run)
    : QSystemTrayIcon(ProgramIcon(), &window), window_(window)
{
    const auto addItem = [this, run](const QString& text, Command command) {
        menu_.addAction(text, this, [run, command] {
            // The desktop shows this menu, so a modal dialog does not block it.
            if (QApplication::activeModalWidget() == nullptr) {
                run(command);
            }
        });
    };
    addItem("关于程序", Command::AppAbout);
    addItem("退出", Command::Exit);
    setContextMenu(&menu_);

    setToolTip(" FieldCalc5.0." + FormatBuildDate());
    connect(this, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
    window.installEventFilter(this);
    show();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && window_.isMinimized() && isSystemTrayAvailable()) {
        // Hiding a window in the middle of its change of state confuses window managers.
        QMetaObject::invokeMethod(&window_, &QWidget::hide, Qt::QueuedConnection);
    }
    return QSystemTrayIcon::eventFilter(watched, event);
}

void TrayIcon::OnActivated(ActivationReason reason)
{
    if (reason == Trigger) {
        window_.showNormal();
        window_.raise();
        window_.activateWindow();
    }
}

} // namespace fieldcalc
