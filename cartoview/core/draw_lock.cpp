#include "cartoview/core/draw_lock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <vector>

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

/// One call of `RunBesideRender` that waits.
struct Errand {
    const std::function<void()>* work = nullptr;
    std::exception_ptr failure{};
    bool done = false; ///< under `errandMutex`
};

std::mutex errandMutex;
std::condition_variable errandDone;
std::vector<Errand*> errands; ///< under `errandMutex`; not yet taken by a drawing thread
constinit std::atomic<bool> errandsWaiting = false;

/// Takes the errand back from the drawing threads, under `errandMutex`. False when one has taken it already.
bool Withdraw(Errand& errand)
{
    const bool wasWaiting = std::erase(errands, &errand) > 0;
    errandsWaiting = !errands.empty();
    return wasWaiting;
}

enum class Outcome { Done, Locked, GivenUp };

/// Whether a drawing thread has run the errand, or this thread got the draw lock first, and then holds it
/// with the errand withdrawn, or the errand was withdrawn at the deadline before any thread took it.
Outcome WaitForErrand(Errand& errand, std::unique_lock<std::recursive_mutex>& drawLock,
                      std::chrono::steady_clock::time_point deadline)
{
    // A drawing thread that ends its render without asking its token more leaves the lock to this one.
    constexpr auto lookForTheLock = std::chrono::milliseconds(1);
    std::unique_lock lock(errandMutex);
    while (!errandDone.wait_for(lock, lookForTheLock, [&] { return errand.done; })) {
        if (std::chrono::steady_clock::now() >= deadline && Withdraw(errand)) {
            return Outcome::GivenUp;
        }
        lock.unlock();
        const bool locked = drawLock.try_lock();
        lock.lock();
        if (locked) {
            // One that a drawing thread took is done, since that thread let go of the lock after it.
            if (!errand.done) {
                Withdraw(errand);
            }
            return errand.done ? Outcome::Done : Outcome::Locked;
        }
    }
    return Outcome::Done;
}

bool RunBesideRenderUntil(const std::function<void()>& errand, std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock drawLock(DrawLock(), std::try_to_lock);
    if (!drawLock.owns_lock()) {
        Errand waiting{.work = &errand};
        {
            const std::scoped_lock lock(errandMutex);
            errands.push_back(&waiting);
            errandsWaiting = true;
        }
        switch (WaitForErrand(waiting, drawLock, deadline)) {
        case Outcome::Done:
            if (waiting.failure) {
                std::rethrow_exception(waiting.failure);
            }
            return true;
        case Outcome::GivenUp:
            return false;
        case Outcome::Locked:
            break;
        }
    }
    errand();
    return true;
}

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

void RunBesideRender(const std::function<void()>& errand)
{
    RunBesideRenderUntil(errand, std::chrono::steady_clock::time_point::max());
}

bool RunBesideRenderWithin(const std::function<void()>& errand, std::chrono::milliseconds patience)
{
    return RunBesideRenderUntil(errand, std::chrono::steady_clock::now() + patience);
}

void RunWaitingErrands()
{
    if (!errandsWaiting.load(std::memory_order_relaxed)) {
        return;
    }
    std::vector<Errand*> taken;
    {
        const std::scoped_lock lock(errandMutex);
        taken.swap(errands);
        errandsWaiting = false;
    }
    for (Errand* errand : taken) {
        try {
            (*errand->work)();
        } catch (...) {
            errand->failure = std::current_exception();
        }
        {
            const std::scoped_lock lock(errandMutex);
            errand->done = true;
        }
        errandDone.notify_all();
    }
}

} // namespace cartoview
