#pragma once

#include "cartoview/core/layer_source.h"
#include "cartoview/layers/degree_convert.h"
#include "cartoview/layers/raster/jpeg.h"
#include "cartoview/layers/raster/tile_id.h"
#include "cartoview/sql.h"

#include <QPoint>

#include <array>
#include <optional>
#include <utility>

namespace cartoview {

/// A background map of Mercator tiles in an SQLite file (docs/formats/layer-files.md).
///
/// The tiles are laid square to the window about its centre, so the convergence of the meridians is
/// ignored: 3° from the central meridian, the corners of a large window are some 20 pixels off.
class CMap_Google final : public LayerSource {
public:
    enum class Units { Degrees, Survey };

    /// How the tiles lie in the view.
    struct Placement {
        int level = 0;
        QPointF centre;           ///< the level's pixel in the middle of the window
        double magnification = 1; ///< pixels of the window per pixel of the level
    };

    using LayerSource::LayerSource;

    void SetSurveySystem(const SurveySystem& system) override { degrees_.SetSurveySystem(system); }

    [[nodiscard]] bool Load(const LoadProgress& progress) override
    {
        return OpenMapFile(GetMapItem().path, progress);
    }
    /// False, with `Failure` saying why, for a file that is no tile store or lies outside the survey
    /// system's reach.
    [[nodiscard]] bool OpenMapFile(const QString& path, const LoadProgress& progress = {});

    /// Of the finest level's tiles; empty when the store has none.
    [[nodiscard]] Extent GetRange(Units units) const;
    [[nodiscard]] Extent GetExtent() const override { return GetRange(Units::Survey); }

    /// The window and the box that it shows, set in this order. `Draw` takes both from the map's view.
    void SetDrawRect(const ClientRect& rect) { drawRect_ = rect; }
    [[nodiscard]] ClientRect GetDrawRect() const { return drawRect_; }
    void SetRange(const Extent& box, Units units);

    /// Empty for a box that is not on the globe.
    [[nodiscard]] std::optional<Placement> PlaceTiles() const;

    /// After an SQLite error, which is reported once, it draws no more.
    void Draw(QPainter& painter) override;

private:
    static constexpr int lowestLevel = 4;
    static constexpr int highestLevel = 19;

    /// The least and the greatest column and row of a level's tiles; all 0 when it has none.
    struct TileBounds {
        QPoint least;
        QPoint most;
    };

    void ReadLevels(const LoadProgress& progress);
    [[nodiscard]] bool HasTiles() const { return firstLevel_ <= lastLevel_; }

    /// How far, in degrees, the tiles' datum lies from the true position.
    [[nodiscard]] Coordinate GetOffsetLatLon(const Coordinate& degrees) const;
    void LookUpShift(const Coordinate& degrees) const;

    void DrawSegment(QPainter& painter, const QRectF& destination, const TileId& tile);
    [[nodiscard]] CJpeg FetchTile(const TileId& tile);

    CSqlDatabase store_;
    QString cacheFolder_;
    std::array<TileBounds, highestLevel + 1> bounds_{};
    int firstLevel_ = highestLevel;
    int lastLevel_ = lowestLevel;
    DegreeConvert degrees_;

    ClientRect drawRect_;
    Coordinate centre_;    ///< degrees in the tiles' datum
    double reduction_ = 1; ///< pixels of the finest level per pixel of the window

    /// The share of the window's width, from its left, whose positions the survey system places, when
    /// it does not place all: tiles drawn beyond would lie at a made-up place.
    std::optional<std::pair<double, double>> reach_;

    /// The shift last found, in pixels of level 18. It also serves where the store has none.
    mutable QPoint shift_{1000, 500};
};

} // namespace cartoview
