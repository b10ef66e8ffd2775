#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace usbferry {

struct DeviceId {
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;

    bool operator==(const DeviceId&) const = default;
};

/// "vvvv:pppp" in hexadecimal, as lsusb shows it.
[[nodiscard]] std::optional<DeviceId> ParseDeviceId(const QString& text);

/// From the environment variable USBFERRY_DEVICE, else from the CMake setting of that name.
[[nodiscard]] std::optional<DeviceId> ConfiguredDeviceId();

} // namespace usbferry
