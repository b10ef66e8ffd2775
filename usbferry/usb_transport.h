#pragma once

#include "usbferry/pipe.h"
#include "usbferry/transfer_command.h"
#include "usbferry/ui_notify.h"

#include <QSet>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace usbferry {

struct CommandResult;

/// Runs queued commands on the device, one after the other, on a worker thread of its own.
/// One thread calls the public functions, and a notification must never wait for that thread.
class UsbTransport {
public:
    /// Both must outlive the transport.
    UsbTransport(Pipe& pipe, CUiNotify_Interface& notify);

    /// Ends the connection without a report.
    ~UsbTransport();
    Q_DISABLE_COPY_MOVE(UsbTransport)

    /// False when the device does not open.
    [[nodiscard]] bool Connect();

    /// Abandons the running and the waiting commands, and reports `OnClosed` on the calling thread.
    void Close();

    /// Appends a hello and then the commands. Without a connection they never run.
    void QueueBatch(const std::vector<TransferCommand>& commands);

    /// The PC paths of the copies that have not finished.
    [[nodiscard]] QSet<QString> QueuedTargets() const;

private:
    void Work(const std::stop_token& stop);
    [[nodiscard]] std::optional<TransferCommand> AwaitCommand(const std::stop_token& stop);
    Remaining RemoveCommand();
    void Report(const TransferCommand& command, const CommandResult& result, Remaining remaining);
    void StopWorker();
    void Release();

    Pipe& pipe_;
    CUiNotify_Interface& notify_;
    mutable std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<TransferCommand> queue_; ///< the running command stays at the front
    std::jthread worker_;
};

} // namespace usbferry
