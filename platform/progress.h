#pragma once

#include <functional>

namespace platform {

/// Told by long work how far it has come, from 0 to 100. May be empty.
using PercentCallback = std::function<void(int percent)>;

/// Turns "so much of so much" into calls that come only when the percentage grows.
class PercentCounter {
public:
    PercentCounter(PercentCallback callback, long long total) : callback_(std::move(callback)), total_(total)
    {
    }

    void Reach(long long done)
    {
        if (!callback_ || total_ <= 0) {
            return;
        }
        const int percent = done >= total_ ? 100 : static_cast<int>(done * 100 / total_);
        if (percent > reported_) {
            reported_ = percent;
            callback_(percent);
        }
    }

private:
    PercentCallback callback_;
    long long total_;
    int reported_ = 0;
};

} // namespace platform
