#include "usbferry/ui/queued_notify.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <utility>

namespace usbferry {

void QueuedNotify::OnErrorText(const QString& text)
{
    Post([=, this] { receiver_.OnErrorText(text); });
}

void QueuedNotify::OnListComplete(const std::vector<UsbFileEntry>& files)
{
    Post([=, this] { receiver_.OnListComplete(files); });
}

void QueuedNotify::OnTransferComplete(const QByteArray& usbName, Remaining remaining)
{
    Post([=, this] { receiver_.OnTransferComplete(usbName, remaining); });
}

void QueuedNotify::OnDeleted(const QByteArray& usbName, Remaining remaining)
{
    Post([=, this] { receiver_.OnDeleted(usbName, remaining); });
}

void QueuedNotify::OnWarning(const QString& text, Warning code, const QByteArray& usbName)
{
    Post([=, this] { receiver_.OnWarning(text, code, usbName); });
}

void QueuedNotify::OnUsbError()
{
    Post([this] { receiver_.OnUsbError(); });
}

void QueuedNotify::OnClosed()
{
    if (QThread::currentThread() == thread()) {
        TakeCalls();
        receiver_.OnClosed();
    } else {
        Post([this] { receiver_.OnClosed(); });
    }
}

void QueuedNotify::OnProgress(int percent)
{
    Post([=, this] { receiver_.OnProgress(percent); });
}

void QueuedNotify::Post(Call call)
{
    const std::scoped_lock lock(mutex_);
    if (calls_.empty()) {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    calls_.push_back(std::move(call));
}

std::deque<QueuedNotify::Call> QueuedNotify::TakeCalls()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(calls_, {});
}

void QueuedNotify::customEvent(QEvent* /*event*/)
{
    for (const Call& call : TakeCalls()) {
        call();
    }
}

} // namespace usbferry
