#include "usbferry/usb_transport.h"

#include "usbferry/device_link.h"
#include "usbferry/exchange.h"

namespace usbferry {

using Status = CommandResult::Status;

UsbTransport::UsbTransport(Pipe& pipe, CUiNotify_Interface& notify) : pipe_(pipe), notify_(notify) {}

UsbTransport::~UsbTransport()
{
    StopWorker();
}

bool UsbTransport::Connect()
{
    StopWorker();
    if (!pipe_.Open()) {
        return false;
    }
    try {
        worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    } catch (...) {
        // As when the system refuses a thread: the device stays free for the next try.
        pipe_.Close();
        throw;
    }
    return true;
}

void UsbTransport::Close()
{
    StopWorker();
    notify_.OnClosed();
}

void UsbTransport::QueueBatch(const std::vector<TransferCommand>& commands)
{
    const std::scoped_lock lock(mutex_);
    queue_.push_back({CommandKind::Hello});
    queue_.insert(queue_.end(), commands.begin(), commands.end());
    queued_.notify_one();
}

QSet<QString> UsbTransport::QueuedTargets() const
{
    const std::scoped_lock lock(mutex_);
    QSet<QString> targets;
    for (const TransferCommand& command : queue_) {
        if (command.kind == CommandKind::Copy) {
            targets.insert(command.pcPath);
        }
    }
    return targets;
}

void UsbTransport::Work(const std::stop_token& stop)
{
    DeviceLink link(pipe_, notify_, stop);
    bool justGreeted = false;
    while (const std::optional<TransferCommand> command = AwaitCommand(stop)) {
        // File data names no file, so what is left of one copy would pass for the next. A hello skips it.
        if (command->kind == CommandKind::Copy && !justGreeted &&
            Exchange({CommandKind::Hello}, link, notify_).Run().status == Status::LinkEnded) {
            break;
        }
        const CommandResult result = Exchange(*command, link, notify_).Run();
        if (result.status == Status::LinkEnded) {
            break;
        }
        justGreeted = command->kind == CommandKind::Hello;
        Report(*command, result, RemoveCommand());
    }
    if (!stop.stop_requested()) {
        notify_.OnUsbError();
        Release();
        notify_.OnClosed();
    }
}

std::optional<TransferCommand> UsbTransport::AwaitCommand(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    queued_.wait(lock, stop, [this] { return !queue_.empty(); });
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    return queue_.front();
}

Remaining UsbTransport::RemoveCommand()
{
    const std::scoped_lock lock(mutex_);
    queue_.pop_front();
    return queue_.empty() ? Remaining::None : Remaining::Some;
}

void UsbTransport::Report(const TransferCommand& command, const CommandResult& result, Remaining remaining)
{
    if (result.status != Status::Succeeded) {
        const Warning code = result.status == Status::FileError ? Warning::File : Warning::Device;
        notify_.OnWarning(result.errorText, code, command.usbName);
    } else if (command.kind == CommandKind::List) {
        notify_.OnListComplete(result.files);
    } else if (command.kind == CommandKind::Copy) {
        notify_.OnTransferComplete(command.usbName, remaining);
    } else if (command.kind == CommandKind::Delete) {
        notify_.OnDeleted(command.usbName, remaining);
    }
}

void UsbTransport::StopWorker()
{
    if (worker_.joinable()) {
        worker_.request_stop();
        pipe_.Cancel();
        worker_.join();
    }
    Release();
}

void UsbTransport::Release()
{
    pipe_.Close();
    const std::scoped_lock lock(mutex_);
    queue_.clear();
}

} // namespace usbferry
