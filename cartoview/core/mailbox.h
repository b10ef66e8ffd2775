#pragma once

#include "platform/prompts.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <mutex>

namespace cartoview {

/// Carries news from the drawing thread, and from under the draw lock, to the user-interface thread's
/// event loop. Posting never waits for that thread.
class Mailbox : public QObject {
public:
    explicit Mailbox(std::function<void()> onRendered);

    void PostRendered();

    /// The same news after a short pause; for the user-interface thread only.
    void RepeatRenderedSoon() { pause_.start(); }

    /// Every render may meet the same trouble, so its message is dropped while an equal one is unread.
    void PostMessage(const platform::Message& message);

    /// Shows the waiting messages at once, in order. The draw lock must not be held.
    void ShowMessages();

protected:
    void customEvent(QEvent* event) override;

private:
    void Wake();

    const std::function<void()> onRendered_;
    QTimer pause_;
    bool showing_ = false;

    std::mutex mutex_;
    bool rendered_ = false;
    std::deque<platform::Message> messages_; ///< the first stays here while it is shown
};

} // namespace cartoview
