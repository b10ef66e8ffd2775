#include "usbferry/device_link.h"

#include "platform/environment.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace usbferry {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

/// The link ends when a whole `replyWait` brings nothing and the last block is `silenceLimit` old.
constexpr milliseconds replyWait = 5s;
constexpr milliseconds silenceLimit = 10s;
constexpr milliseconds writeTimeout = 5s;
constexpr milliseconds retryPause = 50ms;

milliseconds Now()
{
    return platform::CurrentClock().Ticks();
}

} // namespace

DeviceLink::DeviceLink(Pipe& pipe, CUiNotify_Interface& notify, std::stop_token stop)
    : pipe_(pipe), notify_(notify), stop_(std::move(stop)), lastBlockTime_(Now())
{
}

void DeviceLink::Send(const QByteArray& packet)
{
    if (!Ended()) {
        NoteTrouble(pipe_.Write(packet, writeTimeout));
    }
}

std::optional<Reply> DeviceLink::Receive()
{
    milliseconds deadline = Now() + replyWait;
    while (!Ended()) {
        const PipeResult result = pipe_.Read(std::max(deadline - Now(), 0ms));
        if (!result.bytes.isEmpty()) {
            lastBlockTime_ = Now();
            return result.bytes.size() < blockSize ? Reply{} : ParseReply(UnstuffBlock(result.bytes));
        }
        NoteTrouble(result);
        if (result.status == PipeStatus::Failed) {
            PauseAfterFailure();
        }
        if (Now() >= deadline) {
            ended_ = ended_ || Now() - lastBlockTime_ >= silenceLimit;
            deadline = Now() + replyWait;
        }
    }
    return std::nullopt;
}

void DeviceLink::NoteTrouble(const PipeResult& result)
{
    if (result.status == PipeStatus::Failed) {
        notify_.OnErrorText(result.error);
    } else if (result.status == PipeStatus::DeviceGone || result.status == PipeStatus::Cancelled) {
        ended_ = true;
    }
}

void DeviceLink::PauseAfterFailure() const
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop_, retryPause, [] { return false; });
}

} // namespace usbferry
