#pragma once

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

} // namespace cartoview
