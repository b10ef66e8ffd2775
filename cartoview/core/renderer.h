#pragma once

#include "cartoview/map_convert.h"

#include <QImage>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
class GlyphCache;
}

namespace cartoview {

class LayerStack;

/// Draws the layers into a cached picture on a thread of its own. Requests that wait merge into the
/// last. A render that is overtaken stops at its next entity and is thrown away; one that the
/// user-interface thread needs the draw lock from stops as well, and starts again after it.
class Renderer {
public:
    /// `onRendered` comes on the drawing thread once the draw lock is free. It must only post the news.
    Renderer(LayerStack& layers, std::function<void()> onRendered);

    /// Waits for the entity that is being drawn, and for no more.
    ~Renderer();
    Q_DISABLE_COPY_MOVE(Renderer)

    void Request(const GraphParameter& view);

    /// Also shifts or stretches the cached picture into that view at once.
    void RequestWithPreview(const GraphParameter& view);

    void Cancel();
    [[nodiscard]] bool IsBusy() const;

    /// Null before the first render.
    [[nodiscard]] QImage Cache() const;

    /// On the caller's thread.
    void DrawLayerIntoCache(int index, const GraphParameter& view);

private:
    void Enqueue(const GraphParameter& view);
    void ThreadDrawToBitmap();
    void Render(const GraphParameter& view, unsigned request, platform::GlyphCache& glyphs);

    LayerStack& layers_;
    const std::function<void()> onRendered_;

    mutable std::mutex mutex_; ///< guards what follows; never held while the draw lock is being taken
    std::condition_variable wake_;
    std::optional<GraphParameter> waiting_;
    std::atomic<unsigned> lastRequest_ = 0; ///< changed under the mutex, read by the renders without it
    bool busy_ = false;
    bool quitting_ = false;
    QImage cache_;
    GraphParameter cacheView_;

    std::thread worker_;
};

} // namespace cartoview
