#include "terrabook/ui/controls/xp_status_bar.h"

#include "platform/desktop/lock_keys.h"
#include "platform/environment.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace terrabook {
namespace {

using namespace std::chrono_literals;

constexpr int paneWidth = 150;
constexpr int leastHeight = 20;
constexpr auto completionHold = 600ms;
constexpr auto lockKeyInterval = 300ms;

} // namespace

CXpStatusBar::CXpStatusBar(QWidget* parent)
    : QStatusBar(parent), text_(new QLabel), progress_(new QProgressBar)
{
    setObjectName("statusBar");
    addWidget(new QLabel("就绪"), 1);

    text_->setObjectName("statusText");
    text_->setMinimumSize(qMax(paneWidth, 14 * fontMetrics().horizontalAdvance(u'图')), leastHeight);
    addPermanentWidget(text_);

    progress_->setObjectName("progress");
    progress_->setFixedSize(paneWidth, leastHeight - 4);
    progress_->setTextVisible(false);
    progress_->setValue(0);
    QSizePolicy keepsItsPlace = progress_->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keepsItsPlace);
    addPermanentWidget(progress_);
    progress_->hide();

    AddLockKeyPanes();
}

void CXpStatusBar::AddLockKeyPanes()
{
    using platform::LockKey;
    auto* timer = new QTimer(this);
    for (const auto& [key, name] :
         {std::pair{LockKey::Caps, "CAP"}, {LockKey::Num, "NUM"}, {LockKey::Scroll, "SCRL"}}) {
        auto* pane = new QLabel(name);
        pane->setEnabled(platform::IsLocked(key));
        connect(timer, &QTimer::timeout, pane, [pane, key = key] {
            if (pane->isActiveWindow()) {
                pane->setEnabled(platform::IsLocked(key));
            }
        });
        addPermanentWidget(pane);
    }
    timer->start(lockKeyInterval);
}

void CXpStatusBar::SetStatusText(const QString& text)
{
    text_->setText(text);
    text_->repaint();
}

void CXpStatusBar::SetProgress(int percent)
{
    progress_->show();
    progress_->setValue(percent);
    ++reports_;
    if (percent < progress_->maximum()) {
        return;
    }
    platform::CurrentClock().After(completionHold, this, [this, last = reports_] {
        if (reports_ == last) {
            progress_->hide();
            text_->clear();
        }
    });
}

} // namespace terrabook
