#include "usbferry/libusb_pipe.h"

#include "tests/support/sandbox.h"
#include "tests/usbferry/mock_usb_bus.h"
#include "tests/usbferry/recorded_notify.h"
#include "usbferry/packet.h"
#include "usbferry/usb_transport.h"

#include <future>

namespace usbferry {
namespace {

using namespace std::chrono_literals;
using Libusb = support::Sandbox;

constexpr DeviceId controllerId{0x1234, 0x5678};

TEST_F(Libusb, ListsAndCopiesFromTheConfiguredDeviceOnly)
{
    FieldController device;
    device.files = {{"day.raw", VariedBytes(20'000)}};
    const MockUsbBus bus(device);
    EXPECT_FALSE(LibusbPipe(std::nullopt).Open());
    EXPECT_FALSE(LibusbPipe(DeviceId{0x1234, 0x5679}).Open());

    qputenv("USBFERRY_DEVICE", "1234:5678");
    LibusbPipe pipe(ConfiguredDeviceId());
    RecordedNotify notify;
    UsbTransport transport(pipe, notify);
    ASSERT_TRUE(transport.Connect());
    transport.QueueBatch({{CommandKind::List}, {CommandKind::Copy, "day.raw", Path("day.raw")}});
    EXPECT_THAT(notify.Take(2), testing::ElementsAre("listed day.raw", "copied day.raw, last"));
    EXPECT_EQ(support::BytesOf(Path("day.raw")), device.files["day.raw"]);
}

TEST_F(Libusb, AReadOutlastsATimeOutAndEndsWithCancellingOrUnplugging)
{
    FieldController device;
    device.tamper = [](char, FieldController::Blocks& answer) { answer.push_back(QByteArray(512, 's')); };
    MockUsbBus bus(device);
    LibusbPipe pipe(controllerId);
    ASSERT_TRUE(pipe.Open());

    EXPECT_EQ(pipe.Read(10ms).status, PipeStatus::TimedOut);
    EXPECT_EQ(pipe.Write(BuildRequest({CommandKind::Hello}), 30s).status, PipeStatus::Done);
    EXPECT_EQ(pipe.Read(30s).bytes, Block(DevicePacket(1)));
    EXPECT_EQ(pipe.Read(30s).bytes, QByteArray(512, 's'));

    EXPECT_EQ(pipe.Read(10ms).status, PipeStatus::TimedOut);
    auto endless = std::async(std::launch::async, [&] { return pipe.Read(1h).status; });
    pipe.Cancel();
    EXPECT_EQ(endless.get(), PipeStatus::Cancelled);
    pipe.Close();

    ASSERT_TRUE(pipe.Open());
    EXPECT_EQ(pipe.Read(10ms).status, PipeStatus::TimedOut);
    bus.Unplug();
    EXPECT_EQ(pipe.Read(30s).status, PipeStatus::DeviceGone);
    EXPECT_EQ(pipe.Write(BuildRequest({CommandKind::Hello}), 30s).status, PipeStatus::DeviceGone);
}

} // namespace
} // namespace usbferry
