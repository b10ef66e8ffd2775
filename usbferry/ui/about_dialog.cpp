#include "usbferry/ui/about_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace usbferry {

AboutDialog::AboutDialog(QWidget& parent) : QDialog(&parent)
{
    constexpr int iconSize = 32;
    constexpr int spacing = 16;
    setWindowTitle("关于 UsbFerry");

    auto* icon = new QLabel;
    icon->setPixmap(parent.windowIcon().pixmap(iconSize));
    auto* version = new QLabel("UsbFerry，1.0 版");
    version->setObjectName("version");
    auto* ok = new QPushButton("确定");
    ok->setObjectName("ok");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(spacing);
    layout->addWidget(icon);
    layout->addWidget(version);
    layout->addWidget(ok);
}

} // namespace usbferry
