#include "fieldcalc/app/ui/status_bar.h"

#include "fieldcalc/engine/ui/bilingual.h"
#include "platform/environment.h"

#include <QLabel>

#include <chrono>

namespace fieldcalc {

StatusBar::StatusBar() : hint_(new QLabel), time_(new QLabel)
{
    hint_->setObjectName("hint");
    time_->setObjectName("time");
    addWidget(hint_, 1);
    addPermanentWidget(time_);
    OnTimer();
}

void StatusBar::ApplyLanguage(platform::Language language)
{
    constexpr Bilingual hint = {
        "注：角度输入以度分秒ddd.mmss形式，如： 234°32ˊ21.4568\"应输为：234.32214568",
        "You need input as form ddd.mmss, eg. 234d32m21.4568s should be:234.32214568"};
    hint_->setText(hint.In(language));
}

void StatusBar::OnTimer()
{
    platform::Clock& clock = platform::CurrentClock();
    const QTime now = clock.Now().time();
    time_->setText(now.toString(u"HH:mm:ss"));
    clock.After(std::chrono::seconds(1) - std::chrono::milliseconds(now.msec()), this, [this] { OnTimer(); });
}

} // namespace fieldcalc
