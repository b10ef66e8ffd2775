#pragma once

namespace platform {

/// In the order of the keyboard's lamps.
enum class LockKey { Caps, Num, Scroll };

/// False without an X server to ask.
[[nodiscard]] bool IsLocked(LockKey key);

} // namespace platform
