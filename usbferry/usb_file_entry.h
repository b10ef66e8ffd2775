#pragma once

#include <QByteArray>

#include <cstdint>

namespace usbferry {

struct UsbFileEntry {
    QByteArray name;        ///< code page 936; requests carry these bytes unchanged
    std::uint32_t size = 0; ///< bytes
    std::int32_t time = 0;  ///< of the last change, in seconds since 1970 UTC
};

} // namespace usbferry
