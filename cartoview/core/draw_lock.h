#pragma once

#include <chrono>
#include <functional>
#include <mutex>

namespace cartoview {

/// Guards the layer sources of every map in the process. Never take it while holding another mutex.
///
/// The drawing threads take it as it is. The user-interface thread takes it by `LockForWindow`, so that it
/// never waits for a render.
[[nodiscard]] inline std::recursive_mutex& DrawLock()
{
    static std::recursive_mutex lock;
    return lock;
}

/// The draw lock for the user-interface thread. A render that holds it gives it up before its next entity
/// (see `CancelToken`) and starts again once this thread has had it.
[[nodiscard]] std::unique_lock<std::recursive_mutex> LockForWindow();

/// Whether the user-interface thread is waiting in `LockForWindow`. Costs one atomic read.
[[nodiscard]] bool IsWindowWaiting() noexcept;

/// For a drawing thread that has let go of the draw lock: returns once no window waits for it, so that the
/// thread does not take the lock again before the window has had it.
void WaitWhileWindowWaits();

/// Runs the errand with the draw lock held, for the user-interface thread: on this thread when the lock is
/// free, else on the drawing thread that holds it, before the next entity that it asks its `CancelToken`
/// about, after which that render goes on with its picture. So an errand changes nothing that a render
/// draws, and takes no lock by `LockForWindow`. What it throws comes out here.
void RunBesideRender(const std::function<void()>& errand);

/// The same, but gives the errand up, and returns false, when no drawing thread has taken it within the
/// patience: for a paint, which must not wait for an entity that takes long to draw.
bool RunBesideRenderWithin(const std::function<void()>& errand, std::chrono::milliseconds patience);

/// For a drawing thread that holds the draw lock: runs the errands that wait. One atomic read when none do.
void RunWaitingErrands();

} // namespace cartoview
