#include "usbferry/libusb_pipe.h"

#include "usbferry/packet.h"

#include <QScopeGuard>

#include <libusb.h>
#include <span>

namespace usbferry {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Handle = std::unique_ptr<libusb_device_handle, decltype(&libusb_close)>;

struct BulkInterface {
    int number = 0;
    std::uint8_t in = 0;
    std::uint8_t out = 0;
};

std::optional<std::uint8_t> FindBulkEndpoint(const libusb_interface_descriptor& setting, int direction)
{
    for (const libusb_endpoint_descriptor& endpoint : std::span(setting.endpoint, setting.bNumEndpoints)) {
        if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) == LIBUSB_TRANSFER_TYPE_BULK &&
            (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == direction) {
            return endpoint.bEndpointAddress;
        }
    }
    return std::nullopt;
}

std::optional<BulkInterface> FindBulkInterface(libusb_device* device)
{
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS) {
        return std::nullopt;
    }
    const auto freeConfig = qScopeGuard([config] { libusb_free_config_descriptor(config); });
    for (const libusb_interface& candidate : std::span(config->interface, config->bNumInterfaces)) {
        if (candidate.num_altsetting == 0) {
            continue;
        }
        const libusb_interface_descriptor& setting = *candidate.altsetting;
        const auto in = FindBulkEndpoint(setting, LIBUSB_ENDPOINT_IN);
        const auto out = FindBulkEndpoint(setting, LIBUSB_ENDPOINT_OUT);
        if (in && out) {
            return BulkInterface{setting.bInterfaceNumber, *in, *out};
        }
    }
    return std::nullopt;
}

bool HasId(libusb_device* device, DeviceId id)
{
    libusb_device_descriptor descriptor{};
    return libusb_get_device_descriptor(device, &descriptor) == LIBUSB_SUCCESS &&
           DeviceId{descriptor.idVendor, descriptor.idProduct} == id;
}

/// Null when the device does not open or another program holds the interface.
Handle Claim(libusb_device* device, int interfaceNumber)
{
    libusb_device_handle* opened = nullptr;
    libusb_open(device, &opened);
    Handle handle(opened, libusb_close);
    if (handle) {
        libusb_set_auto_detach_kernel_driver(handle.get(), 1);
        if (libusb_claim_interface(handle.get(), interfaceNumber) != LIBUSB_SUCCESS) {
            handle.reset();
        }
    }
    return handle;
}

PipeResult Failure(int error)
{
    return {.status = error == LIBUSB_ERROR_NO_DEVICE ? PipeStatus::DeviceGone : PipeStatus::Failed,
            .error = QString::fromUtf8(libusb_strerror(error))};
}

} // namespace

/// One endpoint's asynchronous transfer, which may stay pending over any number of waits.
class LibusbPipe::Transfer {
public:
    Transfer(libusb_context* context, std::uint8_t endpoint) : context_(context), endpoint_(endpoint) {}
    Q_DISABLE_COPY_MOVE(Transfer)

    /// Starts on `buffer` unless the last transfer is still pending, and waits for the outcome.
    PipeResult Run(libusb_device_handle* handle, const QByteArray& buffer, milliseconds timeout,
                   const std::atomic<bool>& cancelled)
    {
        if (const int error = !pending_ && !cancelled ? Submit(handle, buffer) : LIBUSB_SUCCESS) {
            return Failure(error);
        }
        const int error = Await(timeout, cancelled);
        if (cancelled) {
            return {PipeStatus::Cancelled};
        }
        if (finished_) {
            pending_ = false;
            return Outcome();
        }
        return error == LIBUSB_SUCCESS ? PipeResult{PipeStatus::TimedOut} : Failure(error);
    }

    void Withdraw()
    {
        constexpr milliseconds patience = 1s;
        if (pending_) {
            libusb_cancel_transfer(transfer_.get());
            Await(patience, false);
            pending_ = !finished_;
        }
    }

private:
    int Submit(libusb_device_handle* handle, const QByteArray& buffer)
    {
        if (!transfer_) {
            return LIBUSB_ERROR_NO_MEM;
        }
        buffer_ = buffer;
        finished_ = 0;
        const auto finish = [](libusb_transfer* done) {
            static_cast<Transfer*>(done->user_data)->finished_ = 1;
        };
        libusb_fill_bulk_transfer(transfer_.get(), handle, endpoint_,
                                  reinterpret_cast<unsigned char*>(buffer_.data()),
                                  static_cast<int>(buffer_.size()), finish, this, 0);
        const int error = libusb_submit_transfer(transfer_.get());
        pending_ = error == LIBUSB_SUCCESS;
        return error;
    }

    int Await(milliseconds timeout, const std::atomic<bool>& cancelled)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::chrono::microseconds left = timeout;
        while (!finished_ && !cancelled && left >= 0us) {
            timeval wait{.tv_sec = left / 1s, .tv_usec = (left % 1s).count()};
            const int error = libusb_handle_events_timeout_completed(context_, &wait, &finished_);
            if (error != LIBUSB_SUCCESS && error != LIBUSB_ERROR_INTERRUPTED) {
                return error;
            }
            left = std::chrono::floor<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        }
        return LIBUSB_SUCCESS;
    }

    PipeResult Outcome()
    {
        switch (transfer_->status) {
        case LIBUSB_TRANSFER_COMPLETED:
            return {.bytes = buffer_.first(transfer_->actual_length)};
        case LIBUSB_TRANSFER_NO_DEVICE:
            return Failure(LIBUSB_ERROR_NO_DEVICE);
        case LIBUSB_TRANSFER_STALL:
            libusb_clear_halt(transfer_->dev_handle, endpoint_);
            return Failure(LIBUSB_ERROR_PIPE);
        default:
            return Failure(LIBUSB_ERROR_IO);
        }
    }

    libusb_context* context_;
    std::uint8_t endpoint_;
    std::unique_ptr<libusb_transfer, decltype(&libusb_free_transfer)> transfer_{libusb_alloc_transfer(0),
                                                                                libusb_free_transfer};
    QByteArray buffer_;
    bool pending_ = false; // submitted, and its outcome not yet taken
    int finished_ = 0;     // for libusb to watch; it can also be set while the other endpoint waits
};

/// A claimed interface with its two transfers.
class LibusbPipe::Connection {
public:
    Connection(libusb_context* context, Handle handle, BulkInterface bulk)
        : in_(context, bulk.in), out_(context, bulk.out), handle_(std::move(handle)), number_(bulk.number)
    {
    }
    Q_DISABLE_COPY_MOVE(Connection)

    ~Connection()
    {
        in_.Withdraw();
        out_.Withdraw();
        libusb_release_interface(handle_.get(), number_);
    }

    PipeResult Read(milliseconds timeout, const std::atomic<bool>& cancelled)
    {
        return in_.Run(handle_.get(), QByteArray(blockSize, '\0'), timeout, cancelled);
    }

    PipeResult Write(const QByteArray& packet, milliseconds timeout, const std::atomic<bool>& cancelled)
    {
        const PipeResult result = out_.Run(handle_.get(), packet, timeout, cancelled);
        out_.Withdraw();
        return result.status == PipeStatus::TimedOut ? Failure(LIBUSB_ERROR_TIMEOUT) : result;
    }

private:
    Transfer in_;
    Transfer out_;
    Handle handle_; // closed first: that takes back the transfers which an unplugged device never ends
    int number_;
};

LibusbPipe::LibusbPipe(std::optional<DeviceId> id) : id_(id), context_(nullptr, libusb_exit)
{
    libusb_context* context = nullptr;
    if (id_ && libusb_init(&context) == LIBUSB_SUCCESS) {
        context_.reset(context);
    }
}

LibusbPipe::~LibusbPipe() = default;

bool LibusbPipe::Open()
{
    libusb_device** devices = nullptr;
    const ssize_t count = context_ ? libusb_get_device_list(context_.get(), &devices) : -1;
    if (count < 0) {
        return false;
    }
    const auto freeDevices = qScopeGuard([devices] { libusb_free_device_list(devices, 1); });
    for (libusb_device* device : std::span(devices, count)) {
        const auto bulk = HasId(device, *id_) ? FindBulkInterface(device) : std::nullopt;
        if (!bulk) {
            continue;
        }
        if (Handle handle = Claim(device, bulk->number)) {
            connection_ = std::make_unique<Connection>(context_.get(), std::move(handle), *bulk);
            cancelled_ = false;
            return true;
        }
    }
    return false;
}

PipeResult LibusbPipe::Write(const QByteArray& packet, milliseconds timeout)
{
    return connection_ ? connection_->Write(packet, timeout, cancelled_) : Failure(LIBUSB_ERROR_NO_DEVICE);
}

PipeResult LibusbPipe::Read(milliseconds timeout)
{
    return connection_ ? connection_->Read(timeout, cancelled_) : Failure(LIBUSB_ERROR_NO_DEVICE);
}

void LibusbPipe::Cancel()
{
    cancelled_ = true;
    if (context_) {
        libusb_interrupt_event_handler(context_.get());
    }
}

void LibusbPipe::Close()
{
    connection_.reset();
}

} // namespace usbferry
