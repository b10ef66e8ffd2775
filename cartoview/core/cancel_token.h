#pragma once

#include <atomic>

namespace cartoview {

/// Tells a drawing loop to give up the picture that it draws: because a newer one is wanted, or because the
/// user-interface thread waits for the draw lock. Asking costs two atomic reads, so a loop may ask before
/// each entity; it must ask at least every few thousand. A picture whose drawing was told to stop is thrown
/// away, so a loop that stops simply returns.
class CancelToken {
public:
    /// Never cancels: for drawing on the user-interface thread.
    CancelToken() = default;

    /// Cancels once `latest` differs from `request`, or while a window waits for the draw lock.
    CancelToken(const std::atomic<unsigned>& latest, unsigned request) : latest_(&latest), request_(request)
    {
    }

    [[nodiscard]] bool IsCancelled() const noexcept;

    /// Whether a newer picture is wanted. A window that waits only delays this one.
    [[nodiscard]] bool IsOvertaken() const noexcept
    {
        return latest_ != nullptr && latest_->load(std::memory_order_relaxed) != request_;
    }

private:
    const std::atomic<unsigned>* latest_ = nullptr;
    unsigned request_ = 0;
};

} // namespace cartoview
