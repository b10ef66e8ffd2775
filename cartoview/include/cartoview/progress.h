#pragma once

#include <QString>

#include <functional>

namespace cartoview {

/// How a layer's loading is shown. Both calls come on the loading thread with the draw lock held, so
/// they must not run the event loop. Either may be empty.
struct LoadProgress {
    /// A file or step begins.
    std::function<void(const QString& caption)> onCaption{};

    /// 0 after each caption, then every time the percentage grows.
    std::function<void(int percent)> onPercent{};

    void Begin(const QString& caption) const
    {
        if (onCaption) {
            onCaption(caption);
        }
        if (onPercent) {
            onPercent(0);
        }
    }
};

} // namespace cartoview
