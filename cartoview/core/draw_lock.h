#pragma once

#include <mutex>

namespace cartoview {

/// Guards the layer sources of every map in the process. Never take it while holding another mutex.
[[nodiscard]] inline std::recursive_mutex& DrawLock()
{
    static std::recursive_mutex lock;
    return lock;
}

} // namespace cartoview
