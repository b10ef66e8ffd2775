#pragma once

#include "cartoview/core/cancel_token.h"
#include "cartoview/core/extent.h"
#include "cartoview/map_config.h"
#include "cartoview/map_convert.h"
#include "cartoview/progress.h"
#include "platform/prompts.h"

namespace platform {
class GlyphCache;
}

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace cartoview {

class CMap_Shape;

/// The plane coordinate system in which the map is drawn.
struct SurveySystem {
    EllipsoidParameter ellipsoid;
    ProjectParameter projection;
};

/// What the facade lends a source for the source's whole life.
struct LayerContext {
    /// The view being drawn or picked in. The facade fills it before each such call.
    const CMapConvert* view = nullptr;

    /// Takes a message for the user from any thread. The facade shows it later, outside the draw lock.
    std::function<void(const platform::Message&)> report{};

    /// Whether the drawing under way is still wanted. The facade fills it before each `Draw`.
    const CancelToken* cancel = nullptr;

    /// The glyphs of the texts that the drawing thread drew before: null outside its `Draw`.
    platform::GlyphCache* const* glyphs = nullptr;
};

/// The contents of one layer file.
///
/// The facade makes every call with the draw lock held, `Draw` on its drawing thread. So a source
/// takes no locks, touches no widget and shows no message itself.
class LayerSource {
public:
    explicit LayerSource(LayerContext context) : context_(std::move(context)) {}
    virtual ~LayerSource() = default;
    Q_DISABLE_COPY_MOVE(LayerSource)

    /// The file and its drawing settings: given before `Load`, and again when the host changes them.
    /// A change of `selectable` ends the selection.
    virtual void SetMapItem(const MapConfigItem& item)
    {
        if (item.selectable != item_.selectable) {
            ClearSelectEntity();
        }
        item_ = item;
    }
    [[nodiscard]] const MapConfigItem& GetMapItem() const { return item_; }

    /// Given before `Load` and on every change; of use to sources that hold geographic coordinates.
    virtual void SetSurveySystem(const SurveySystem& /*system*/) {}

    /// Opens and reads the item's file. False drops the layer, and `Failure` says why; one that is only
    /// partly read may stay.
    [[nodiscard]] virtual bool Load(const LoadProgress& progress) = 0;

    /// Why the last `Load` failed, in words for the user; empty when it gave no reason.
    [[nodiscard]] const QString& Failure() const { return failure_; }

    /// Empty when the layer has no extent.
    [[nodiscard]] virtual Extent GetExtent() const = 0;

    /// The longer side, in metres, of a georeferenced image's pixels at full resolution.
    [[nodiscard]] virtual std::optional<double> CoarsestCellSize() const { return std::nullopt; }

    /// Features and then labels, on an RGB32 image without antialiasing. Returns early once
    /// `Cancellation` says so, which its loops ask at least every few thousand entities.
    virtual void Draw(QPainter& painter) = 0;

    /// Picks what lies in the box between two pixels, or at the pixel when both are the same.
    virtual void SelectEntity(QPoint /*press*/, QPoint /*release*/) {}
    virtual void DrawSelectEntity(QPainter& /*painter*/) {}
    virtual void ClearSelectEntity() {}

    /// What a host gets from `GetShapeLayer`; null for every source but a shape layer.
    [[nodiscard]] virtual CMap_Shape* AsShapeLayer() { return nullptr; }

protected:
    [[nodiscard]] const CMapConvert& View() const { return *context_.view; }

    /// Notes why the file cannot be shown, for `Load` to return.
    bool Fail(const QString& reason)
    {
        failure_ = reason;
        return false;
    }

    /// That of the drawing under way; one that never cancels outside `Draw`.
    [[nodiscard]] const CancelToken& Cancellation() const
    {
        static const CancelToken never;
        return context_.cancel != nullptr ? *context_.cancel : never;
    }

    /// The drawing thread's, for texts that come again and again; null where there is none.
    [[nodiscard]] platform::GlyphCache* Glyphs() const
    {
        return context_.glyphs != nullptr ? *context_.glyphs : nullptr;
    }

    void Report(const platform::Message& message) const
    {
        if (context_.report) {
            context_.report(message);
        }
    }

private:
    LayerContext context_;
    MapConfigItem item_;
    QString failure_;
};

/// A source for files of that kind, or null for an unknown kind. The layers define it.
[[nodiscard]] std::unique_ptr<LayerSource> CreateLayerSource(LayerKind kind, const LayerContext& context);

} // namespace cartoview
