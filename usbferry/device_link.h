#pragma once

#include "usbferry/packet.h"
#include "usbferry/pipe.h"
#include "usbferry/ui_notify.h"

#include <chrono>
#include <optional>
#include <stop_token>

namespace usbferry {

/// Packets over an open pipe, for as long as the device shows signs of life and no stop is requested.
class DeviceLink {
public:
    DeviceLink(Pipe& pipe, CUiNotify_Interface& notify, std::stop_token stop);

    /// A packet that cannot be written is reported and runs into the time-out of `Receive`.
    void Send(const QByteArray& packet);

    /// The next reply; empty when the link has ended.
    [[nodiscard]] std::optional<Reply> Receive();

private:
    [[nodiscard]] bool Ended() const { return ended_ || stop_.stop_requested(); }
    void NoteTrouble(const PipeResult& result);
    void PauseAfterFailure() const;

    Pipe& pipe_;
    CUiNotify_Interface& notify_;
    std::stop_token stop_;
    std::chrono::milliseconds lastBlockTime_;
    bool ended_ = false;
};

} // namespace usbferry
