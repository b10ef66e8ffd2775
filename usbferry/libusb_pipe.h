#pragma once

#include "usbferry/device_id.h"
#include "usbferry/pipe.h"

#include <atomic>
#include <memory>
#include <optional>

struct libusb_context;

namespace usbferry {

/// The bulk pipes of the first device with the given id that opens. Without an id nothing opens.
class LibusbPipe : public Pipe {
public:
    explicit LibusbPipe(std::optional<DeviceId> id);
    ~LibusbPipe() override;
    Q_DISABLE_COPY_MOVE(LibusbPipe)

    bool Open() override;
    PipeResult Write(const QByteArray& packet, std::chrono::milliseconds timeout) override;
    PipeResult Read(std::chrono::milliseconds timeout) override;
    void Cancel() override;
    void Close() override;

private:
    class Transfer;
    class Connection;

    std::optional<DeviceId> id_;
    std::unique_ptr<libusb_context, void (*)(libusb_context*)> context_;
    std::unique_ptr<Connection> connection_;
    std::atomic<bool> cancelled_ = false;
};

} // namespace usbferry
