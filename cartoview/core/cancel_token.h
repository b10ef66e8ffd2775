#pragma once

#include <atomic>

namespace cartoview {

/// Tells a drawing loop to give up the picture that it draws: because a newer one is wanted, because the
/// user-interface thread waits for the draw lock, or because something that it draws has changed. Asking
/// costs a few atomic reads, so a loop may ask before each entity; it must ask at least every few thousand.
/// A picture whose drawing was told to stop is thrown away, so a loop that stops simply returns.
///
/// The token of a render is asked only with the draw lock held, and asking may first run the errands that
/// the user-interface thread has for the sources (`RunBesideRender`): a loop asks between its entities.
class CancelToken {
public:
    /// Never cancels: for drawing on the user-interface thread.
    CancelToken() = default;

    /// Cancels once `latest` differs from `request`, or while a window waits for the draw lock.
    CancelToken(const std::atomic<unsigned>& latest, unsigned request) : latest_(&latest), request_(request)
    {
    }

    /// The same, and also once `changed` is set.
    CancelToken(const CancelToken& token, const bool& changed) : CancelToken(token) { changed_ = &changed; }

    [[nodiscard]] bool IsCancelled() const noexcept;

    /// Whether a newer picture is wanted. A window that waits only delays this one.
    [[nodiscard]] bool IsOvertaken() const noexcept
    {
        return latest_ != nullptr && latest_->load(std::memory_order_relaxed) != request_;
    }

private:
    const std::atomic<unsigned>* latest_ = nullptr;
    unsigned request_ = 0;
    const bool* changed_ = nullptr;
};

} // namespace cartoview
