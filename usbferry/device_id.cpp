#include "usbferry/device_id.h"

#include <QRegularExpression>

namespace usbferry {

std::optional<DeviceId> ParseDeviceId(const QString& text)
{
    constexpr int hexadecimal = 16;
    static const QRegularExpression form("^([0-9A-Fa-f]{4}):([0-9A-Fa-f]{4})$");
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return DeviceId{match.captured(1).toUShort(nullptr, hexadecimal),
                    match.captured(2).toUShort(nullptr, hexadecimal)};
}

std::optional<DeviceId> ConfiguredDeviceId()
{
    const QString fromEnvironment = qEnvironmentVariable("USBFERRY_DEVICE");
    return ParseDeviceId(fromEnvironment.isEmpty() ? QString(USBFERRY_DEFAULT_DEVICE) : fromEnvironment);
}

} // namespace usbferry
