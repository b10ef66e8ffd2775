#include "tests/usbferry/field_controller.h"

#include <QtEndian>

#include <gtest/gtest.h>
#include <random>

namespace usbferry {
namespace {

constexpr char accepted = 1;
constexpr char refused = 2;
constexpr char end = 3;
constexpr qsizetype packetsPerHandshake = 16;

const QByteArray handshakeTail(35, 'h');

template <typename Number>
QByteArray Bytes(Number value)
{
    QByteArray bytes(sizeof(Number), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Handshake()
{
    return Block(DevicePacket(end, '\0' + handshakeTail));
}

FieldController::Blocks DataBlocks(const QByteArray& contents)
{
    constexpr qsizetype chunkSize = 480; // fits a block even when every byte is doubled
    FieldController::Blocks blocks;
    for (qsizetype chunk = 0; chunk == 0 || chunk * chunkSize < contents.size(); ++chunk) {
        blocks.push_back(Block(DataPacket(contents.size(), contents.mid(chunk * chunkSize, chunkSize))));
        if ((chunk + 1) % packetsPerHandshake == 0) {
            blocks.push_back(Handshake());
        }
    }
    return blocks;
}

} // namespace

QByteArray DevicePacket(char command, const QByteArray& payload)
{
    const QByteArray body =
        QByteArray(4, '\0') + command + Bytes<std::uint32_t>(payload.size() + 19) + payload;
    return "$VII" + body + Bytes(qChecksum(body)) + QByteArray(2, '\0') + "$\r";
}

QByteArray DataPacket(std::uint32_t totalSize, const QByteArray& bytes)
{
    return DevicePacket('W', Bytes(totalSize) + QByteArray(12, 'x') + bytes);
}

QByteArray ListPacket(const QByteArray& entries)
{
    return DevicePacket('r', QByteArray(16, 'x') + entries);
}

QByteArray ListEntry(const QByteArray& name, std::uint32_t size)
{
    return name + '\0' + Bytes(size) + Bytes(fileTime);
}

QByteArray Block(QByteArray packet)
{
    return packet.replace("$", "$$").leftJustified(1024, '\0', true);
}

QByteArray VariedBytes(qsizetype size)
{
    std::minstd_rand random;
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

void FieldController::Receive(const QByteArray& request)
{
    if (request == DevicePacket(accepted, end + handshakeTail)) {
        awaitsAcknowledgement_ = false;
        return;
    }
    const QByteArray payload = request.sliced(13).chopped(6);
    EXPECT_EQ(request, DevicePacket(request[8], payload));

    const char command = request[8] == '\xFF' ? 'H' : request[8];
    commands += command;
    Blocks answer = Answer(command, payload.left(payload.size() - 1));
    if (tamper) {
        tamper(command, answer);
    }
    outgoing_.insert(outgoing_.end(), answer.begin(), answer.end());
}

FieldController::Blocks FieldController::Answer(char command, const QByteArray& name)
{
    Blocks blocks;
    if (command == 'q') {
        blocks.push_back(Block(ListPacket({})));
        for (const auto& [fileName, contents] : files) {
            blocks.push_back(Block(ListPacket(ListEntry(fileName, contents.size()))));
        }
    } else if (command == '7' && files.contains(name)) {
        blocks = DataBlocks(files[name]);
    } else {
        const bool accepts = command == 'H' || (command == 's' && files.erase(name) == 1);
        return {Block(DevicePacket(accepts ? accepted : refused))};
    }
    blocks.push_back(Block(DevicePacket(end)));
    return blocks;
}

std::optional<QByteArray> FieldController::NextBlock()
{
    if (outgoing_.empty() || awaitsAcknowledgement_) {
        return std::nullopt;
    }
    const QByteArray block = outgoing_.front();
    outgoing_.pop_front();
    awaitsAcknowledgement_ = block == Handshake();
    return block;
}

void FieldController::Reset()
{
    outgoing_.clear();
    awaitsAcknowledgement_ = false;
}

} // namespace usbferry
