#include "fieldcalc/app/ui/about_dlg.h"

#include "fieldcalc/app/build_date.h"
#include "fieldcalc/app/ui/program_icon.h"

#include <QLabel>
#include <QPushButton>

namespace fieldcalc {

CAboutDlg::CAboutDlg(QWidget* parent) : FormDialog("关于 FieldCalc", parent)
{
    constexpr int iconSize = 64;
    auto* icon = new QLabel;
    icon->setPixmap(ProgramIcon().pixmap(iconSize));
    AddRow({}, icon);

    auto* version = new QLabel("FieldCalc 5.0." + FormatBuildDate());
    version->setObjectName("version");
    version->setMinimumHeight(iconSize);
    BeginGroup({}, Place::Beside);
    AddRow({}, version);

    CancelButton()->hide();
}

} // namespace fieldcalc
