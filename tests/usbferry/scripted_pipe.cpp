#include "tests/usbferry/scripted_pipe.h"

namespace usbferry {

using namespace std::chrono_literals;

bool ScriptedPipe::Open()
{
    device.Reset();
    cancelled_ = false;
    isOpen = pluggedIn;
    return pluggedIn;
}

PipeResult ScriptedPipe::Write(const QByteArray& packet, std::chrono::milliseconds /*timeout*/)
{
    device.Receive(packet);
    return {};
}

PipeResult ScriptedPipe::Read(std::chrono::milliseconds timeout)
{
    if (const std::optional<QByteArray> block = device.NextBlock()) {
        return {.bytes = *block};
    }
    switch (lull) {
    case Lull::TimesOut:
        clock_.Advance(timeout);
        return {PipeStatus::TimedOut};
    case Lull::Fails:
        clock_.Advance(2500ms);
        return {.status = PipeStatus::Failed, .error = "bad cable"};
    case Lull::Unplugs:
        return {PipeStatus::DeviceGone};
    case Lull::Hangs:
        cancelled_.wait(false);
        break;
    }
    return {PipeStatus::Cancelled};
}

void ScriptedPipe::Cancel()
{
    cancelled_ = true;
    cancelled_.notify_all();
}

} // namespace usbferry
