#include "platform/desktop/native_environment.h"
#include "usbferry/instance_lock.h"
#include "usbferry/libusb_pipe.h"
#include "usbferry/ui/main_dialog.h"

#include "platform/desktop/guarded_application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const platform::GuardedApplication application(argc, argv);
    const platform::NativeEnvironment environment;

    const usbferry::InstanceLock lock;
    if (lock.HeldByAnother()) {
        return 0;
    }

    usbferry::LibusbPipe pipe(usbferry::ConfiguredDeviceId());
    usbferry::CUsbFerryDlg dialog(pipe);
    dialog.show();
    return QApplication::exec();
}
