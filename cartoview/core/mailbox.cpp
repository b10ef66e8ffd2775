#include "cartoview/core/mailbox.h"

#include "platform/environment.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <utility>

namespace cartoview {

Mailbox::Mailbox(std::function<void()> onRendered) : onRendered_(std::move(onRendered))
{
    pause_.setSingleShot(true);
    pause_.setInterval(std::chrono::milliseconds(100));
    pause_.callOnTimeout(this, onRendered_);
}

void Mailbox::Wake()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void Mailbox::PostRendered()
{
    const std::scoped_lock lock(mutex_);
    rendered_ = true;
    Wake();
}

void Mailbox::PostMessage(const platform::Message& message)
{
    const std::scoped_lock lock(mutex_);
    const bool fromRender = QThread::currentThread() != thread();
    if (fromRender && std::ranges::count(messages_, message.text, &platform::Message::text) > 0) {
        return;
    }
    messages_.push_back(message);
    Wake();
}

void Mailbox::ShowMessages()
{
    // A message box runs the event loop, in which this may be called again or be destroyed.
    if (std::exchange(showing_, true)) {
        return;
    }
    const QPointer<Mailbox> alive(this);
    for (std::unique_lock lock(mutex_); !messages_.empty(); messages_.pop_front()) {
        const platform::Message message = messages_.front();
        lock.unlock();
        platform::CurrentPrompts().Show(message);
        if (!alive) {
            return;
        }
        lock.lock();
    }
    showing_ = false;
}

void Mailbox::customEvent(QEvent* /*event*/)
{
    std::unique_lock lock(mutex_);
    const bool rendered = std::exchange(rendered_, false);
    lock.unlock();

    if (rendered) {
        onRendered_();
    }
    ShowMessages();
}

} // namespace cartoview
