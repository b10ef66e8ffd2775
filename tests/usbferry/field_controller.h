#pragma once

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace usbferry {

/// The time of every file: 15 October 2009, 14:30:05 UTC.
constexpr std::int32_t fileTime = 1'255'617'005;

[[nodiscard]] QByteArray DevicePacket(char command, const QByteArray& payload = {});
[[nodiscard]] QByteArray DataPacket(std::uint32_t totalSize, const QByteArray& bytes);
[[nodiscard]] QByteArray ListPacket(const QByteArray& entries);
[[nodiscard]] QByteArray ListEntry(const QByteArray& name, std::uint32_t size);

/// A packet as it travels: every '$' doubled, and filled up to 1024 bytes.
[[nodiscard]] QByteArray Block(QByteArray packet);

/// Contents in which no two packets are alike.
[[nodiscard]] QByteArray VariedBytes(qsizetype size);

/// The device's side of the protocol, written without the product's packet code.
class FieldController {
public:
    using Blocks = std::deque<QByteArray>;

    void Receive(const QByteArray& request);

    /// Empty when it has nothing to say, or waits for a handshake to be acknowledged.
    [[nodiscard]] std::optional<QByteArray> NextBlock();

    void Reset();

    std::map<QByteArray, QByteArray> files;

    /// May change the answer to a request, which is told by its command byte.
    std::function<void(char command, Blocks& answer)> tamper;

    /// The command byte of every request so far, with 'H' for a hello and without acknowledgements.
    QByteArray commands;

private:
    [[nodiscard]] Blocks Answer(char command, const QByteArray& name);

    Blocks outgoing_;
    bool awaitsAcknowledgement_ = false;
};

} // namespace usbferry
