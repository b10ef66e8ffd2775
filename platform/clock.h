#pragma once

#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <functional>

namespace platform {

/// The seam for time. This base class reads the real clocks and refuses to set them.
/// Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time.
    [[nodiscard]] virtual QDateTime Now() const { return QDateTime::currentDateTime(); }

    /// For time-outs: never goes back, and only differences mean anything.
    [[nodiscard]] virtual std::chrono::milliseconds Ticks() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    /// Calls the action on the user-interface thread after the delay, unless `context` is gone by then.
    virtual void After(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
    {
        QTimer::singleShot(delay, context, std::move(action));
    }

    /// False without the right to set the computer's clock.
    [[nodiscard]] virtual bool SetSystemTime(const QDateTime& /*time*/) { return false; }
};

} // namespace platform
