#pragma once

#include "platform/desktop/language.h"

#include <QStatusBar>

class QLabel;

namespace fieldcalc {

/// Explains how angles are typed, and shows the local time.
class StatusBar : public QStatusBar {
public:
    StatusBar();

    void ApplyLanguage(platform::Language language);

private:
    void OnTimer();

    QLabel* hint_;
    QLabel* time_;
};

} // namespace fieldcalc
