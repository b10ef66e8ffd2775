#include "fieldcalc/app/ui/field_calc_dlg.h"
#include "platform/desktop/native_environment.h"

#include "platform/desktop/guarded_application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const platform::GuardedApplication application(argc, argv);
    const platform::NativeEnvironment environment;

    // The program lives on while its window is hidden in the notification area.
    QApplication::setQuitOnLastWindowClosed(false);

    fieldcalc::CFieldCalcDlg dialog(fieldcalc::PublicTimeService());
    QObject::connect(&dialog, &QDialog::finished, [] { QApplication::exit(); });
    dialog.show();
    return QApplication::exec();
}
