#pragma once

#include "usbferry/pipe.h"
#include "usbferry/ui/queued_notify.h"
#include "usbferry/usb_transport.h"

#include <QColor>
#include <QDialog>

#include <functional>

class QGroupBox;
class QProgressBar;
class QPushButton;

namespace usbferry {

class CQelRicheditCtrlEx;
class DeviceFileList;
class PcFileList;

/// The device's files on the left, a folder of the PC on the right, and the log below.
class CUsbFerryDlg : public QDialog, private CUiNotify_Interface {
public:
    /// `pipe` must outlive the dialog.
    explicit CUsbFerryDlg(Pipe& pipe);

private:
    enum class State { Idle, AwaitingList, Ready };

    QGroupBox* MakeDeviceGroup();
    QGroupBox* MakePcGroup();
    QGroupBox* MakeLogGroup();
    QPushButton* MakeButton(const char* name, const QString& text, const QString& toolTip,
                            std::function<void()> action);
    void SetState(State state);

    void OnConnect();
    void OnDisconnect();
    void OnRefreshUsbList();
    void OnCopy();
    void OnDelete();
    void OnUsbListRightClick(const QPoint& position);

    void OnErrorText(const QString& text) override;
    void OnListComplete(const std::vector<UsbFileEntry>& files) override;
    void OnTransferComplete(const QByteArray& usbName, Remaining remaining) override;
    void OnDeleted(const QByteArray& usbName, Remaining remaining) override;
    void OnWarning(const QString& text, Warning code, const QByteArray& usbName) override;
    void OnUsbError() override;
    void OnClosed() override;
    void OnProgress(int percent) override;

    /// A line that begins with the time.
    void AppendLog(const QString& text, const QColor& colour);

    DeviceFileList* deviceFiles_ = nullptr;
    PcFileList* pcFiles_ = nullptr;
    CQelRicheditCtrlEx* log_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* connect_ = nullptr;
    QPushButton* disconnect_ = nullptr;
    QList<QPushButton*> fileButtons_;
    State state_ = State::Idle;
    QueuedNotify notify_;
    UsbTransport transport_; ///< last, so that its worker ends first
};

} // namespace usbferry
