#include "platform/desktop/native_environment.h"
#include "terrabook/ui/dialogs/splash_wnd.h"
#include "terrabook/ui/main_frame.h"

#include "platform/desktop/guarded_application.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    const platform::GuardedApplication application(argc, argv);
    const platform::NativeEnvironment environment;
    QApplication::setDesktopFileName("terrabook");

    terrabook::CMainFrame frame;
    frame.showMaximized();
    terrabook::CSplashWnd::ShowSplashScreen(frame);
    if (const QString path = QApplication::arguments().value(1); !path.isEmpty()) {
        QTimer::singleShot(0, &frame, [&frame, path] { frame.OpenFromCommandLine(path); });
    }
    return QApplication::exec();
}
