#include "cartoview/core/layer_stack.h"

#include "cartoview/core/draw_lock.h"
#include "cartoview/core/load_reasons.h"
#include "platform/format.h"

#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <utility>

namespace cartoview {
namespace {

/// Sources take anything higher for a mistake, and fall back to a small font.
constexpr double highestLabel = 250;

bool SameView(const GraphParameter& a, const GraphParameter& b)
{
    return a.start.x == b.start.x && a.start.y == b.start.y && a.scaleNorth == b.scaleNorth &&
           a.scaleEast == b.scaleEast && a.client == b.client && a.background == b.background;
}

} // namespace

LayerStack::LayerStack(std::function<void(const platform::Message&)> report)
    : context_{&view_, std::move(report), &cancel_, &glyphs_}
{
}

LayerStack::~LayerStack()
{
    const auto lock = LockForWindow();
    entries_.clear();
}

template <typename Call>
bool LayerStack::Guarded(const CMapLayer& layer, const Call& call) const
{
    try {
        call(*layer.source_);
        return true;
    } catch (const std::exception& error) {
        context_.report({platform::Format("图层出错: {}\n{}", layer.item_.path, error.what()), "提示",
                         platform::Icon::Error});
        return false;
    }
}

template <typename Work>
void LayerStack::InViewBeside(const GraphParameter& view, const Work& work)
{
    // A render of this map that lends its sources goes on in its own view, unless the sources had to change
    // theirs: then it must start again.
    const GraphParameter drawn = view_.GetGraphPar();
    view_.SetGraphPar(view);
    work();
    view_.SetGraphPar(drawn);
    viewChanged_ = viewChanged_ || !SameView(drawn, view);
}

std::vector<LayerFailure> LayerStack::Configure(CMapConfig& config, const LoadProgress& progress)
{
    const auto lock = LockForWindow();
    std::vector<Entry> old = std::exchange(entries_, {});
    std::vector<LayerFailure> failures;
    for (MapConfigItem& item : config) {
        std::unique_ptr<CMapLayer> layer = std::exchange(item.reload, false) ? nullptr : Reuse(item, old);
        if (!layer) {
            layer = Load(item, progress, failures);
        }
        if (layer) {
            entries_.push_back({std::move(layer)});
        }
    }
    TryMeasureLayers();
    return failures;
}

std::unique_ptr<CMapLayer> LayerStack::Reuse(const MapConfigItem& item, std::vector<Entry>& old)
{
    const auto found =
        std::ranges::find(old, item.path, [](const Entry& entry) { return entry.layer->item_.path; });
    if (found == old.end()) {
        return nullptr;
    }
    std::unique_ptr<CMapLayer> layer = std::move(found->layer);
    old.erase(found);

    layer->item_ = item;
    Guarded(*layer, [&](LayerSource& source) { source.SetMapItem(item); });
    layer->item_.geometryType = layer->source_->GetMapItem().geometryType;
    return layer;
}

std::unique_ptr<CMapLayer> LayerStack::Load(const MapConfigItem& item, const LoadProgress& progress,
                                            std::vector<LayerFailure>& failures)
{
    auto layer = std::make_unique<CMapLayer>();
    layer->item_ = item;
    layer->source_ = CreateLayerSource(item.kind, context_);
    if (!layer->source_) {
        return nullptr;
    }

    std::optional<QString> failure;
    try {
        LayerSource& source = *layer->source_;
        source.SetMapItem(item);
        source.SetSurveySystem(system_);
        if (!source.Load(progress)) {
            failure = source.Failure();
        }
    } catch (const std::bad_alloc&) {
        failure = reasons::outOfMemory;
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (failure) {
        failures.push_back({item.path, failure->isEmpty() ? QString(reasons::unknownFormat) : *failure});
        return nullptr;
    }
    layer->item_ = layer->source_->GetMapItem();
    return layer;
}

const CMapLayer* LayerStack::Layer(int index) const
{
    return index >= 0 && index < Count() ? entries_[index].layer.get() : nullptr;
}

CMap_Shape* LayerStack::ShapeLayer(int index) const
{
    const CMapLayer* layer = Layer(index);
    return layer == nullptr ? nullptr : layer->source_->AsShapeLayer();
}

void LayerStack::SetSurveySystem(const SurveySystem& system)
{
    const auto lock = LockForWindow();
    system_ = system;
    for (const Entry& entry : entries_) {
        Guarded(*entry.layer, [&](LayerSource& source) { source.SetSurveySystem(system_); });
    }
    TryMeasureLayers();
}

void LayerStack::TryMeasureLayers()
{
    const std::unique_lock lock(DrawLock(), std::try_to_lock);
    if (!lock) {
        return;
    }
    for (Entry& entry : entries_) {
        Guarded(*entry.layer, [&](const LayerSource& source) {
            entry.extent = source.GetExtent();
            entry.coarsestCellSize = source.CoarsestCellSize();
        });
    }
}

Extent LayerStack::VisibleExtent()
{
    TryMeasureLayers();
    Extent extent;
    for (const Entry& entry : entries_) {
        if (entry.layer->item_.visible && !entry.extent.IsEmpty()) {
            extent.Add(entry.extent);
        }
    }
    return extent;
}

std::optional<double> LayerStack::CoarsestCellSize()
{
    TryMeasureLayers();
    const auto lowest = std::find_if(entries_.rbegin(), entries_.rend(),
                                     [](const Entry& entry) { return entry.coarsestCellSize.has_value(); });
    return lowest == entries_.rend() ? std::nullopt : lowest->coarsestCellSize;
}

void LayerStack::DrawOne(int index, QImage& image, const GraphParameter& view)
{
    const CMapLayer* layer = Layer(index);
    if (layer == nullptr || !layer->item_.visible || image.isNull()) {
        return;
    }
    view_.SetGraphPar(view);
    QPainter painter(&image);
    Guarded(*layer, [&](LayerSource& source) { source.Draw(painter); });
}

void LayerStack::DrawLayer(int index, QImage& image, const GraphParameter& view)
{
    const auto lock = LockForWindow();
    DrawOne(index, image, view);
}

bool LayerStack::Draw(QImage& image, const GraphParameter& view, const CancelToken& cancel,
                      platform::GlyphCache& glyphs)
{
    const std::scoped_lock lock(DrawLock());
    viewChanged_ = false;
    cancel_ = CancelToken(cancel, viewChanged_);
    glyphs_ = &glyphs;
    const auto forget = qScopeGuard([this] {
        cancel_ = {};
        glyphs_ = nullptr;
    });
    for (int index = Count() - 1; index >= 0 && !cancel_.IsCancelled(); --index) {
        DrawOne(index, image, view);
    }
    // A source that stopped did so because of the token, which cannot go back while the lock is held.
    return !cancel_.IsCancelled();
}

void LayerStack::DrawEnlarged(QImage& image, const GraphParameter& view, double ratio)
{
    const auto lock = LockForWindow();
    for (int index = Count() - 1; index >= 0; --index) {
        const CMapLayer& layer = *Layer(index);
        const MapConfigItem item = layer.source_->GetMapItem();
        MapConfigItem enlarged = item;
        enlarged.labelHeight = static_cast<int>(std::clamp(item.labelHeight * ratio, 0.0, highestLabel));

        Guarded(layer, [&](LayerSource& source) { source.SetMapItem(enlarged); });
        DrawOne(index, image, view);
        Guarded(layer, [&](LayerSource& source) { source.SetMapItem(item); });
    }
}

void LayerStack::Select(QPoint press, QPoint release, const GraphParameter& view)
{
    RunBesideRender([&] {
        InViewBeside(view, [&] {
            for (const Entry& entry : entries_) {
                Guarded(*entry.layer, [&](LayerSource& source) { source.SelectEntity(press, release); });
            }
        });
    });
}

void LayerStack::ClearSelection()
{
    RunBesideRender([&] {
        for (const Entry& entry : entries_) {
            entry.layer->source_->ClearSelectEntity();
        }
    });
}

bool LayerStack::TryDrawSelection(QPainter& painter, const GraphParameter& view)
{
    const std::unique_lock lock(DrawLock(), std::try_to_lock);
    if (!lock) {
        return false;
    }
    view_.SetGraphPar(view);
    DrawSelectionOf(painter);
    return true;
}

QImage LayerStack::DrawSelectionBeside(const GraphParameter& view)
{
    const QRect client = view.client.ToQRect();
    QImage picture(client.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        return picture;
    }
    picture.fill(Qt::transparent);
    // A paint waits no longer than a frame for a render's next entity.
    constexpr std::chrono::milliseconds patience(16);
    const bool isDrawn = RunBesideRenderWithin(
        [&] {
            InViewBeside(view, [&] {
                QPainter painter(&picture);
                painter.translate(-client.topLeft());
                DrawSelectionOf(painter);
            });
        },
        patience);
    return isDrawn ? picture : QImage();
}

void LayerStack::DrawSelectionOf(QPainter& painter)
{
    for (int index = Count() - 1; index >= 0; --index) {
        painter.save();
        Guarded(*Layer(index), [&](LayerSource& source) { source.DrawSelectEntity(painter); });
        painter.restore();
    }
}

} // namespace cartoview
