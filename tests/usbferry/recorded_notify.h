#pragma once

#include "usbferry/ui_notify.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>

namespace usbferry {

/// The transport's notifications as short texts, such as "copied a.txt, last".
class RecordedNotify : public CUiNotify_Interface {
public:
    /// The texts since the last call, once there are `count` of them or half a minute has passed.
    QStringList Take(qsizetype count);

    /// Every percentage so far.
    QList<int> Progress();

    void OnErrorText(const QString& text) override { Record("error " + text); }
    void OnListComplete(const std::vector<UsbFileEntry>& files) override;
    void OnTransferComplete(const QByteArray& usbName, Remaining remaining) override;
    void OnDeleted(const QByteArray& usbName, Remaining remaining) override;
    void OnWarning(const QString& text, Warning code, const QByteArray& usbName) override;
    void OnUsbError() override { Record("usb error"); }
    void OnClosed() override { Record("closed"); }
    void OnProgress(int percent) override;

private:
    void Record(const QString& text, Remaining remaining = Remaining::Some);

    std::mutex mutex_;
    std::condition_variable recorded_;
    std::vector<QString> texts_;
    std::vector<int> progress_;
};

} // namespace usbferry
