#pragma once

#include <QByteArray>
#include <QString>

namespace usbferry {

enum class CommandKind { Hello, List, Copy, Delete };

struct TransferCommand {
    CommandKind kind = CommandKind::Hello;
    QByteArray usbName{}; ///< exactly as the device listed it
    QString pcPath{};     ///< where a copy goes
};

} // namespace usbferry
