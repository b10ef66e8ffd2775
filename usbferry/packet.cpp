#include "usbferry/packet.h"

#include "platform/binary.h"

namespace usbferry {
namespace {

enum class RequestByte : std::uint8_t {
    Acknowledge = 0x01,
    Copy = '7',
    List = 'q',
    Delete = 's',
    Hello = 0xFF,
};

enum class ReplyByte : std::uint8_t {
    Accepted = 0x01,
    Refused = 0x02,
    End = 0x03,
    FileData = 'W',
    FileList = 'r',
};

constexpr QByteArrayView startMark = "$VII";
constexpr QByteArrayView endMark = "$\r";

constexpr qsizetype checkedOffset = 4;
constexpr qsizetype commandOffset = 8;
constexpr qsizetype lengthOffset = 9;
constexpr qsizetype payloadOffset = 13;
constexpr qsizetype contentOffset = 29; // of list entries and file data
constexpr qsizetype trailerSize = 6;

constexpr qsizetype handshakePayloadSize = 36;
constexpr qsizetype handshakeLength = payloadOffset + handshakePayloadSize + trailerSize;
constexpr char acknowledgedMark = 3;

QByteArray BuildPacket(RequestByte command, QByteArrayView payload = {})
{
    const qsizetype trailerOffset = payloadOffset + payload.size();
    const qsizetype length = trailerOffset + trailerSize;

    platform::BinaryWriter packet(length);
    packet.PutBytes(0, startMark);
    packet.Put<std::uint8_t>(commandOffset, static_cast<std::uint8_t>(command));
    packet.Put<std::uint32_t>(lengthOffset, static_cast<std::uint32_t>(length));
    packet.PutBytes(payloadOffset, payload);
    const QByteArrayView checked = QByteArrayView(packet.Bytes()).first(trailerOffset).sliced(checkedOffset);
    packet.Put<std::uint16_t>(trailerOffset, qChecksum(checked));
    packet.PutBytes(length - endMark.size(), endMark);
    return packet.Bytes();
}

Reply ParseEnd(platform::BinaryReader& fields)
{
    QByteArray payload = fields.Bytes(payloadOffset, handshakePayloadSize).toByteArray();
    if (!fields.Ok() || fields.Get<std::uint8_t>(lengthOffset) != handshakeLength) {
        return reply::End{};
    }
    payload[0] = acknowledgedMark;
    return reply::Handshake{BuildPacket(RequestByte::Acknowledge, payload)};
}

/// Stops at an empty name, and at an entry that is cut short.
std::vector<UsbFileEntry> ParseEntries(QByteArrayView content)
{
    std::vector<UsbFileEntry> entries;
    platform::BinaryReader fields(content);
    qsizetype offset = 0;
    for (;;) {
        const qsizetype nameEnd = content.indexOf('\0', offset);
        if (nameEnd <= offset) {
            return entries;
        }
        const qsizetype sizeOffset = nameEnd + 1;
        const qsizetype timeOffset = sizeOffset + qsizetype{sizeof(std::uint32_t)};
        const auto size = fields.Get<std::uint32_t>(sizeOffset);
        const auto time = fields.Get<std::int32_t>(timeOffset);
        if (!fields.Ok()) {
            return entries;
        }
        entries.push_back({content.first(nameEnd).sliced(offset).toByteArray(), size, time});
        offset = timeOffset + qsizetype{sizeof(time)};
    }
}

Reply ParseContent(ReplyByte command, platform::BinaryReader& fields)
{
    const qsizetype length = fields.Get<std::uint32_t>(lengthOffset);
    const QByteArrayView content = fields.Bytes(contentOffset, length - trailerSize - contentOffset);
    if (!fields.Ok()) {
        return reply::Ignored{};
    }
    if (command == ReplyByte::FileList) {
        return reply::FileList{ParseEntries(content)};
    }
    return reply::FileData{fields.Get<std::uint32_t>(payloadOffset), content.toByteArray()};
}

} // namespace

QByteArray BuildRequest(const TransferCommand& command)
{
    switch (command.kind) {
    case CommandKind::Hello:
        return BuildPacket(RequestByte::Hello);
    case CommandKind::List:
        return BuildPacket(RequestByte::List);
    case CommandKind::Copy:
        return BuildPacket(RequestByte::Copy, command.usbName + '\0');
    case CommandKind::Delete:
        return BuildPacket(RequestByte::Delete, command.usbName + '\0');
    }
    return {};
}

QByteArray UnstuffBlock(QByteArray block)
{
    block.replace("$$", "$");
    return block;
}

Reply ParseReply(QByteArrayView packet)
{
    platform::BinaryReader fields(packet);
    const auto command = static_cast<ReplyByte>(fields.Get<std::uint8_t>(commandOffset));
    switch (command) {
    case ReplyByte::Accepted:
        return reply::Accepted{};
    case ReplyByte::Refused:
        return reply::Refused{};
    case ReplyByte::End:
        return ParseEnd(fields);
    case ReplyByte::FileList:
    case ReplyByte::FileData:
        return ParseContent(command, fields);
    }
    return reply::Ignored{};
}

} // namespace usbferry
