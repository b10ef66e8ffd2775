#pragma once

#include "cartoview/core/layer_source.h"
#include "cartoview/layer_failure.h"
#include "cartoview/map_layer.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cartoview {

/// A map's layers, the first on top, and every call to their sources: each under the draw lock.
///
/// Only `Draw` is for the drawing thread; the other calls take the lock by `LockForWindow`, so that a
/// render gives it up for them at once, or, when they change nothing that it draws, by `RunBesideRender`. As
/// the user-interface thread alone changes the list, it reads the items without the lock, and the extents
/// from a copy whenever the lock is busy.
class LayerStack {
public:
    explicit LayerStack(std::function<void(const platform::Message&)> report);
    ~LayerStack();
    Q_DISABLE_COPY_MOVE(LayerStack)

    /// The items whose layers could not be loaded are left out, and returned in their order.
    [[nodiscard]] std::vector<LayerFailure> Configure(CMapConfig& config, const LoadProgress& progress);

    [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }

    /// Null when there is none.
    [[nodiscard]] const CMapLayer* Layer(int index) const;
    [[nodiscard]] CMap_Shape* ShapeLayer(int index) const;

    void SetSurveySystem(const SurveySystem& system);
    [[nodiscard]] const SurveySystem& GetSurveySystem() const { return system_; }

    [[nodiscard]] Extent VisibleExtent();

    /// That of the lowest layer that has one.
    [[nodiscard]] std::optional<double> CoarsestCellSize();

    /// Draws the visible layers from the bottom up; each stops as soon as `cancel` says so. True when all
    /// were drawn to their end. The glyphs are the calling thread's own.
    [[nodiscard]] bool Draw(QImage& image, const GraphParameter& view, const CancelToken& cancel,
                            platform::GlyphCache& glyphs);

    /// Draws the visible layers with their labels enlarged.
    void DrawEnlarged(QImage& image, const GraphParameter& view, double ratio);

    void DrawLayer(int index, QImage& image, const GraphParameter& view);

    /// These let a render go on with its picture.
    void Select(QPoint press, QPoint release, const GraphParameter& view);
    void ClearSelection();

    /// False, without drawing, while the lock is busy.
    [[nodiscard]] bool TryDrawSelection(QPainter& painter, const GraphParameter& view);

    /// The selection on a transparent picture of the view's client rectangle, drawn beside a render that
    /// holds the lock, which goes on with its own picture. Null when the render did not lend its sources
    /// within a frame.
    [[nodiscard]] QImage DrawSelectionBeside(const GraphParameter& view);

private:
    struct Entry {
        std::unique_ptr<CMapLayer> layer;
        Extent extent{};
        std::optional<double> coarsestCellSize{};
    };

    /// Null, with the reason added to `failures`, when the file cannot be shown.
    [[nodiscard]] std::unique_ptr<CMapLayer> Load(const MapConfigItem& item, const LoadProgress& progress,
                                                  std::vector<LayerFailure>& failures);
    [[nodiscard]] std::unique_ptr<CMapLayer> Reuse(const MapConfigItem& item, std::vector<Entry>& old);
    void TryMeasureLayers();
    void DrawOne(int index, QImage& image, const GraphParameter& view);

    /// In the sources' view, with the lock held.
    void DrawSelectionOf(QPainter& painter);

    /// Runs the work with the sources in the view, for an errand beside a render, and then gives them back
    /// the render's view.
    template <typename Work>
    void InViewBeside(const GraphParameter& view, const Work& work);

    /// A source that throws costs the map only its own layer.
    template <typename Call>
    bool Guarded(const CMapLayer& layer, const Call& call) const;

    CMapConvert view_;                       ///< the sources' own: the host's changes without any lock
    CancelToken cancel_;                     ///< that of the render under way, for the sources
    platform::GlyphCache* glyphs_ = nullptr; ///< those of the render under way
    bool viewChanged_ = false; ///< the sources were told of another view during the render under way
    LayerContext context_;
    SurveySystem system_;
    std::vector<Entry> entries_;
};

} // namespace cartoview
