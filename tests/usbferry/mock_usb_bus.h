#pragma once

#include "tests/usbferry/field_controller.h"

#include <QtGlobal>

#include <memory>

namespace usbferry {

/// A `FieldController` that libusb finds as device 1234:5678, by way of umockdev. Its first interface
/// has no bulk pipes; the second has OUT 0x02 before IN 0x83. The process must run under umockdev-wrapper.
class MockUsbBus {
public:
    explicit MockUsbBus(FieldController device);
    ~MockUsbBus();
    Q_DISABLE_COPY_MOVE(MockUsbBus)

    void Unplug();

private:
    class Kernel;

    std::unique_ptr<Kernel> kernel_;
};

} // namespace usbferry
