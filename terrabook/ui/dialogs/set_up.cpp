#include "terrabook/ui/dialogs/set_up.h"

#include "terrabook/settings/config_file.h"
#include "terrabook/ui/dialogs/set_up_coord_sys.h"
#include "terrabook/ui/dialogs/set_up_unit.h"
#include "terrabook/ui/dialogs/set_up_view.h"

#include <QBoxLayout>
#include <QPropertyAnimation>
#include <QTabWidget>

namespace terrabook {
namespace {

void SlideIn(QWidget& page)
{
    constexpr int slideMs = 200;
    auto* slide = new QPropertyAnimation(&page, "pos", &page);
    slide->setDuration(slideMs);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setStartValue(QPoint(page.width(), 0));
    slide->setEndValue(QPoint(0, 0));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

CSetUp::CSetUp(ConfigSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings),
      tabs_(new QTabWidget), pages_{new CSetUpCoordSys(settings), new CSetUpView(settings),
                                    new CSetUpUnit(settings)}
{
    setWindowTitle("设置");
    tabs_->setObjectName("tabs");
    tabs_->addTab(pages_[0], "坐标系统");
    tabs_->addTab(pages_[1], "地图/显示");
    tabs_->addTab(pages_[2], "计量单位");
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { SlideIn(*tabs_->currentWidget()); });

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tabs_);
    layout->addLayout(NewOkCancelRow(*this));
}

void CSetUp::accept()
{
    ConfigSettings edited = settings_;
    for (SetUpPage* page : pages_) {
        if (!page->StoreInto(edited)) {
            tabs_->setCurrentWidget(page);
            return;
        }
    }

    const ConfigSettings before = settings_;
    const CConfigFile file;
    file.Write(edited);
    file.Read(settings_);
    coordinateSystemChanged_ =
        settings_.da != before.da || settings_.df != before.df || settings_.dMeridian != before.dMeridian;
    QDialog::accept();
}

} // namespace terrabook
