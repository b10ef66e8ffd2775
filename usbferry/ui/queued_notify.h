#pragma once

#include "usbferry/ui_notify.h"

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace usbferry {

/// Carries the worker's notifications to the thread that made this object, without ever waiting for it.
///
/// `OnClosed` on that thread itself is a close by the user: it drops what the connection left
/// undelivered and arrives at once.
class QueuedNotify : public CUiNotify_Interface, private QObject {
public:
    explicit QueuedNotify(CUiNotify_Interface& receiver) : receiver_(receiver) {}

    void OnErrorText(const QString& text) override;
    void OnListComplete(const std::vector<UsbFileEntry>& files) override;
    void OnTransferComplete(const QByteArray& usbName, Remaining remaining) override;
    void OnDeleted(const QByteArray& usbName, Remaining remaining) override;
    void OnWarning(const QString& text, Warning code, const QByteArray& usbName) override;
    void OnUsbError() override;
    void OnClosed() override;
    void OnProgress(int percent) override;

private:
    using Call = std::function<void()>;

    void Post(Call call);
    std::deque<Call> TakeCalls();
    void customEvent(QEvent* event) override;

    CUiNotify_Interface& receiver_;
    std::mutex mutex_;
    std::deque<Call> calls_;
};

} // namespace usbferry
