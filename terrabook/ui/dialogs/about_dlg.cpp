#include "terrabook/ui/dialogs/about_dlg.h"

#include "terrabook/ui/controls/form_parts.h"
#include "terrabook/ui/controls/xp_button.h"
#include "terrabook/ui/dialogs/splash_wnd.h"

#include <QGridLayout>
#include <QLabel>

namespace terrabook {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("关于 Terrabook");
    UseWhiteBackground(*this);

    auto* picture = new QLabel;
    picture->setPixmap(TitlePicture(devicePixelRatio()));
    auto* buildDate = new QLabel("更新于：" __DATE__);
    buildDate->setObjectName("buildDate");
    auto* ok = new CXpButton("ok", "确定");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picture, 0, 0, 1, 2);
    layout->addWidget(new QLabel("Terrabook Ver 1.0"), 1, 0);
    layout->addWidget(new QLabel("查看、编辑和导出外业采集的点、线、面与航迹"), 2, 0);
    layout->addWidget(buildDate, 3, 0);
    layout->addWidget(ok, 2, 1, 2, 1, Qt::AlignRight | Qt::AlignBottom);
}

} // namespace terrabook
