#pragma once

#include "terrabook/project/status_sink.h"

#include <QStatusBar>

class QLabel;
class QProgressBar;

namespace terrabook {

/// The menus' prompts, the state and progress of long work, and the three lock keys. Work runs on this
/// thread, so what it reports is painted at once.
class CXpStatusBar : public QStatusBar, public StatusSink {
public:
    explicit CXpStatusBar(QWidget* parent = nullptr);

    void SetStatusText(const QString& text) override;

    /// At 100 the bar and the text stay for a moment and then go, unless more is reported meanwhile.
    void SetProgress(int percent) override;

private:
    void AddLockKeyPanes();

    QLabel* text_;
    QProgressBar* progress_;
    unsigned reports_ = 0;
};

} // namespace terrabook
