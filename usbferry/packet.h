#pragma once

#include "usbferry/transfer_command.h"
#include "usbferry/usb_file_entry.h"

#include <QByteArray>

#include <cstdint>
#include <variant>
#include <vector>

/// The "$VII" packets of docs/formats/usb-protocol.md.
namespace usbferry {

/// Every reply fills one block of this size.
constexpr qsizetype blockSize = 1024;

namespace reply {

struct Ignored {};
struct Accepted {};
struct Refused {};

/// Closes a reply of several packets.
struct End {};

/// The device pauses a copy until it gets this packet back. Outside a copy it means `End`.
struct Handshake {
    QByteArray acknowledgement;
};

struct FileList {
    std::vector<UsbFileEntry> entries;
};

struct FileData {
    std::uint32_t totalSize = 0;
    QByteArray bytes;
};

} // namespace reply

using Reply = std::variant<reply::Ignored, reply::Accepted, reply::Refused, reply::End, reply::Handshake,
                           reply::FileList, reply::FileData>;

[[nodiscard]] QByteArray BuildRequest(const TransferCommand& command);

/// Every pair of '$', taken from the left, becomes one.
[[nodiscard]] QByteArray UnstuffBlock(QByteArray block);

/// Decodes an unstuffed block. A packet that claims more bytes than the block holds is ignored.
[[nodiscard]] Reply ParseReply(QByteArrayView packet);

} // namespace usbferry
