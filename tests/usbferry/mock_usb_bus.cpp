#include "tests/usbferry/mock_usb_bus.h"

#undef signals // a Qt keyword, and a member's name in GLib

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <gtest/gtest.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <umockdev.h>

namespace usbferry {
namespace {

constexpr auto node = "/dev/bus/usb/001/002";
constexpr unsigned bulkInterface = 1;
constexpr unsigned char bulkOut = 0x02;
constexpr unsigned char bulkIn = 0x83;

constexpr auto description = "P: /devices/usb1/1-1\n"
                             "N: bus/usb/001/002\n"
                             "E: SUBSYSTEM=usb\n"
                             "E: DEVTYPE=usb_device\n"
                             "E: DEVNAME=/dev/bus/usb/001/002\n"
                             "A: busnum=1\\n\n"
                             "A: devnum=2\\n\n"
                             "A: speed=480\\n\n"
                             "A: bConfigurationValue=1\\n\n"
                             "H: descriptors="
                             "120100020000004034127856000100000001" // device
                             "090230000201008032"                   // configuration
                             "0904000001FF000000"                   // interface 0
                             "0705810308000A"                       //   interrupt IN
                             "0904010002FF000000"                   // interface 1
                             "07050202000200"                       //   bulk OUT
                             "07058302000200\n";                    //   bulk IN

/// A copy of some of the client's memory, written back when the ioctl completes.
using Memory = std::shared_ptr<UMockdevIoctlData>;

Memory Resolve(UMockdevIoctlData* holder, std::size_t pointerOffset, std::size_t size)
{
    return {umockdev_ioctl_data_resolve(holder, pointerOffset, size, nullptr), g_object_unref};
}

template <typename Record>
Record& As(const Memory& memory)
{
    return *reinterpret_cast<Record*>(memory->data);
}

} // namespace

/// Answers the ioctls of usbfs, on umockdev's thread.
class MockUsbBus::Kernel {
public:
    explicit Kernel(FieldController device) : device_(std::move(device))
    {
        g_signal_connect(handler_.get(), "handle-ioctl", G_CALLBACK(OnIoctl), this);
        EXPECT_TRUE(umockdev_testbed_add_from_string(testbed_.get(), description, nullptr));
        EXPECT_TRUE(umockdev_testbed_attach_ioctl(testbed_.get(), node, handler_.get(), nullptr));
    }

    ~Kernel() { umockdev_testbed_detach_ioctl(testbed_.get(), node, nullptr); }

    std::atomic<bool> unplugged = false;

private:
    struct Urb {
        Memory header;
        Memory buffer;
    };

    static gboolean OnIoctl(UMockdevIoctlBase* /*handler*/, UMockdevIoctlClient* client, Kernel* self)
    {
        const int error =
            self->Answer(umockdev_ioctl_client_get_request(client), umockdev_ioctl_client_get_arg(client));
        umockdev_ioctl_client_complete(client, error == 0 ? 0 : -1, error);
        return TRUE;
    }

    /// These return an errno value.
    int Answer(unsigned long request, UMockdevIoctlData* argument)
    {
        if (unplugged && request != USBDEVFS_REAPURBNDELAY) {
            return ENODEV;
        }
        switch (request) {
        case USBDEVFS_GET_CAPABILITIES:
            As<std::uint32_t>(Resolve(argument, 0, sizeof(std::uint32_t))) = USBDEVFS_CAP_NO_PACKET_SIZE_LIM;
            return 0;
        case USBDEVFS_DISCONNECT_CLAIM:
            return As<unsigned>(Resolve(argument, 0, sizeof(unsigned))) == bulkInterface ? 0 : ENOENT;
        case USBDEVFS_SUBMITURB:
            return Submit(Resolve(argument, 0, sizeof(usbdevfs_urb)));
        case USBDEVFS_REAPURBNDELAY:
            return Reap(argument);
        case USBDEVFS_DISCARDURB:
            return read_ ? FinishRead(-ENOENT, {}) : EINVAL;
        default:
            return 0;
        }
    }

    int Submit(const Memory& header)
    {
        auto& fields = As<usbdevfs_urb>(header);
        const Urb urb{header, Resolve(header.get(), offsetof(usbdevfs_urb, buffer), fields.buffer_length)};
        if (fields.endpoint == bulkOut) {
            device_.Receive(QByteArray(&As<char>(urb.buffer), fields.buffer_length));
            fields.actual_length = fields.buffer_length;
            finished_.push_back(urb);
        } else if (fields.endpoint == bulkIn && !read_) {
            read_ = urb;
        } else {
            return EINVAL;
        }
        return 0;
    }

    int FinishRead(int status, const QByteArray& bytes)
    {
        std::ranges::copy(bytes, &As<char>(read_->buffer));
        As<usbdevfs_urb>(read_->header).actual_length = static_cast<int>(bytes.size());
        As<usbdevfs_urb>(read_->header).status = status;
        finished_.push_back(*read_);
        read_.reset();
        return 0;
    }

    int Reap(UMockdevIoctlData* argument)
    {
        if (unplugged && read_) {
            FinishRead(-ESHUTDOWN, {});
        } else if (const auto block = read_ ? device_.NextBlock() : std::nullopt) {
            FinishRead(0, *block);
        }
        if (finished_.empty()) {
            return EAGAIN;
        }
        umockdev_ioctl_data_set_ptr(Resolve(argument, 0, sizeof(void*)).get(), 0, finished_[0].header.get());
        finished_.pop_front();
        return 0;
    }

    FieldController device_;
    std::optional<Urb> read_;
    std::deque<Urb> finished_;
    std::shared_ptr<UMockdevIoctlBase> handler_{umockdev_ioctl_base_new(), g_object_unref};
    std::shared_ptr<UMockdevTestbed> testbed_{umockdev_testbed_new(), g_object_unref};
};

MockUsbBus::MockUsbBus(FieldController device) : kernel_(std::make_unique<Kernel>(std::move(device))) {}

MockUsbBus::~MockUsbBus() = default;

void MockUsbBus::Unplug()
{
    kernel_->unplugged = true;
}

} // namespace usbferry
