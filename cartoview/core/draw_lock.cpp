#include "cartoview/core/draw_lock.h"

#include <atomic>
#include <condition_variable>

namespace cartoview {
namespace {

/// Callers in `LockForWindow` that do not have the lock yet.
constinit std::atomic<int> windowsWaiting = 0;

/// Tells the drawing threads that `windowsWaiting` went down.
std::mutex waitingMutex;
std::condition_variable waitingDone;

/// Counts one caller while it exists, even when taking the lock throws.
class WaitingWindow {
public:
    WaitingWindow() { windowsWaiting.fetch_add(1); }

    ~WaitingWindow()
    {
        {
            const std::scoped_lock lock(waitingMutex);
            windowsWaiting.fetch_sub(1);
        }
        waitingDone.notify_all();
    }

    WaitingWindow(const WaitingWindow&) = delete;
    WaitingWindow& operator=(const WaitingWindow&) = delete;
};

} // namespace

std::unique_lock<std::recursive_mutex> LockForWindow()
{
    std::unique_lock lock(DrawLock(), std::try_to_lock);
    if (!lock.owns_lock()) {
        const WaitingWindow waiting;
        lock.lock();
    }
    return lock;
}

bool IsWindowWaiting() noexcept
{
    return windowsWaiting.load(std::memory_order_relaxed) > 0;
}

void WaitWhileWindowWaits()
{
    std::unique_lock lock(waitingMutex);
    waitingDone.wait(lock, [] { return windowsWaiting.load() == 0; });
}

} // namespace cartoview
