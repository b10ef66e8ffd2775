#pragma once

#include "usbferry/usb_file_entry.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace usbferry {

enum class Warning {
    Device = 1000, ///< it refused the command, or data went missing; there is no text
    File = 1001,   ///< the PC file could not be created or written; the text says why
};

/// Whether other commands were waiting when one finished.
enum class Remaining { Some, None };

/// What the transport reports. All calls come on its worker, except `OnClosed` after `UsbTransport::Close`.
class CUiNotify_Interface {
public:
    virtual ~CUiNotify_Interface() = default;

    /// The system's reason for a failed read or write. The command carries on.
    virtual void OnErrorText(const QString& text) = 0;

    virtual void OnListComplete(const std::vector<UsbFileEntry>& files) = 0;

    /// Every byte of the file is on the disk.
    virtual void OnTransferComplete(const QByteArray& usbName, Remaining remaining) = 0;

    virtual void OnDeleted(const QByteArray& usbName, Remaining remaining) = 0;

    /// The command failed, and the next one runs.
    virtual void OnWarning(const QString& text, Warning code, const QByteArray& usbName) = 0;

    /// The device is gone, silent or makes no sense. `OnClosed` follows.
    virtual void OnUsbError() = 0;

    virtual void OnClosed() = 0;
    virtual void OnProgress(int percent) = 0;
};

} // namespace usbferry
