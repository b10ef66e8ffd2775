#pragma once

#include "tests/support/fakes.h"
#include "tests/usbferry/field_controller.h"
#include "usbferry/pipe.h"

#include <atomic>

namespace usbferry {

/// A `FieldController` behind the pipe seam. Waiting for it costs time only on the fake clock.
/// A test touches `device` only while the transport has nothing to do.
class ScriptedPipe : public Pipe {
public:
    /// What a read does when the device has nothing to say.
    enum class Lull { TimesOut, Fails, Unplugs, Hangs };

    explicit ScriptedPipe(support::FakeClock& clock) : clock_(clock) {}

    bool Open() override;
    PipeResult Write(const QByteArray& packet, std::chrono::milliseconds timeout) override;
    PipeResult Read(std::chrono::milliseconds timeout) override;
    void Cancel() override;
    void Close() override { isOpen = false; }

    FieldController device;
    bool pluggedIn = true;
    Lull lull = Lull::TimesOut;
    std::atomic<bool> isOpen = false;

private:
    support::FakeClock& clock_;
    std::atomic<bool> cancelled_ = false;
};

} // namespace usbferry
