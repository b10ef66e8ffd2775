#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace usbferry {

enum class PipeStatus { Done, TimedOut, Cancelled, Failed, DeviceGone };

struct PipeResult {
    PipeStatus status = PipeStatus::Done;
    QByteArray bytes{}; ///< what a read brought
    QString error{};    ///< the system's reason for a failure
};

/// The seam for the device's two bulk pipes. One thread at a time uses it; only `Cancel` may overlap.
class Pipe {
public:
    virtual ~Pipe() = default;

    /// False when there is no device, or it cannot be had.
    [[nodiscard]] virtual bool Open() = 0;

    [[nodiscard]] virtual PipeResult Write(const QByteArray& packet, std::chrono::milliseconds timeout) = 0;

    /// One block, or less if the device sent less. A time-out loses nothing: the next call carries on.
    [[nodiscard]] virtual PipeResult Read(std::chrono::milliseconds timeout) = 0;

    /// Ends the running read or write, and every later one until the next `Open`.
    virtual void Cancel() = 0;

    /// Does nothing to a closed pipe.
    virtual void Close() = 0;
};

} // namespace usbferry
