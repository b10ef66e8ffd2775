#include "cartoview/core/renderer.h"

#include "cartoview/core/cancel_token.h"
#include "cartoview/core/draw_lock.h"
#include "cartoview/core/layer_stack.h"
#include "cartoview/core/map_image.h"
#include "platform/desktop/glyph_cache.h"

#include <utility>

namespace cartoview {

Renderer::Renderer(LayerStack& layers, std::function<void()> onRendered)
    : layers_(layers), onRendered_(std::move(onRendered)), worker_(&Renderer::ThreadDrawToBitmap, this)
{
}

Renderer::~Renderer()
{
    {
        const std::scoped_lock lock(mutex_);
        ++lastRequest_;
        quitting_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void Renderer::Enqueue(const GraphParameter& view)
{
    ++lastRequest_;
    waiting_ = view;
    busy_ = true;
    wake_.notify_one();
}

void Renderer::Request(const GraphParameter& view)
{
    const std::scoped_lock lock(mutex_);
    Enqueue(view);
}

void Renderer::RequestWithPreview(const GraphParameter& view)
{
    const std::scoped_lock lock(mutex_);
    if (!cache_.isNull()) {
        cache_ = DrawChange(cache_, cacheView_, view);
        cacheView_ = view;
    }
    Enqueue(view);
}

void Renderer::Cancel()
{
    const std::scoped_lock lock(mutex_);
    ++lastRequest_;
    waiting_.reset();
    busy_ = false;
}

bool Renderer::IsBusy() const
{
    const std::scoped_lock lock(mutex_);
    return busy_;
}

QImage Renderer::Cache() const
{
    const std::scoped_lock lock(mutex_);
    return cache_;
}

void Renderer::DrawLayerIntoCache(int index, const GraphParameter& view)
{
    // Renders replace the cache under this lock, so none can come in between.
    const auto drawLock = LockForWindow();
    QImage picture = Cache();
    layers_.DrawLayer(index, picture, view);

    const std::scoped_lock lock(mutex_);
    cache_ = std::move(picture);
}

void Renderer::ThreadDrawToBitmap()
{
    // Its font engines belong to this thread, and go with it.
    platform::GlyphCache glyphs;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quitting_ || waiting_; });
        if (quitting_) {
            return;
        }
        const GraphParameter view = *std::exchange(waiting_, std::nullopt);
        const unsigned request = lastRequest_;

        lock.unlock();
        try {
            Render(view, request, glyphs);
        } catch (...) {
            qWarning("A render of the map failed; the previous picture stays.");
        }
        lock.lock();

        if (request == lastRequest_) {
            busy_ = false;
            onRendered_();
        }
    }
}

void Renderer::Render(const GraphParameter& view, unsigned request, platform::GlyphCache& glyphs)
{
    const CancelToken cancel(lastRequest_, request);
    while (!cancel.IsOvertaken()) {
        WaitWhileWindowWaits();
        QImage picture = BlankMap(view);
        const std::scoped_lock drawLock(DrawLock());
        if (layers_.Draw(picture, view, cancel, glyphs)) {
            const std::scoped_lock lock(mutex_);
            if (request == lastRequest_) {
                cache_ = std::move(picture);
                cacheView_ = view;
            }
            return;
        }
    }
}

} // namespace cartoview
