#pragma once

#include <QString>

namespace terrabook {

/// Where long work tells how it is getting on: the frame's status bar. This base class shows nothing.
class StatusSink {
public:
    virtual ~StatusSink() = default;

    virtual void SetStatusText(const QString& /*text*/) {}

    /// At 100 the frame holds the full bar for a moment, so work reports that once at most.
    virtual void SetProgress(int /*percent*/) {}

    void BeginStep(const QString& text, int percent)
    {
        SetStatusText(text);
        SetProgress(percent);
    }
};

} // namespace terrabook
