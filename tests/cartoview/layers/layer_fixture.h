#pragma once

#include "cartoview/core/layer_source.h"
#include "cartoview/map_manage.h"
#include "tests/support/sandbox.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace cartoview {

inline constexpr ColorRef white = MakeColorRef(255, 255, 255);
inline constexpr ColorRef black = MakeColorRef(0, 0, 0);
inline constexpr ColorRef red = MakeColorRef(255, 0, 0);
inline constexpr ColorRef green = MakeColorRef(0, 255, 0);
inline constexpr ColorRef blue = MakeColorRef(0, 0, 255);
inline constexpr ColorRef highlightFill = MakeColorRef(202, 142, 194);

/// Shows layer files as a host does: through the facade and its drawing thread.
///
/// The map is white, 400 x 300 pixels, and in Gauss-Krüger on Krassovsky's ellipsoid about 114° E. At first
/// it shows one metre per pixel from (0, 0), so the pixel of (north, east) is (east, 300 - north).
class LayerFixture : public support::Sandbox {
protected:
    static constexpr QSize mapSize{400, 300};

    LayerFixture();

    /// Visible, selectable and filled: blue lines of width 1, green fills, and no labels, which would be
    /// black.
    [[nodiscard]] static MapConfigItem Item(LayerKind kind, const QString& path);

    /// Makes this the only layer, and says whether it loaded. A layer of the same path is kept unless the
    /// item asks to `reload`. Its progress goes to `captions` and `percents`, its messages to `prompts`,
    /// and why it failed to `failures`.
    bool Show(const MapConfigItem& item);

    /// Puts that position in the bottom-left corner, or in the middle.
    void ViewFrom(const Coordinate& start, double metresPerPixel = 1);
    void ViewAround(const Coordinate& centre, double metresPerPixel = 1);

    /// Empty when the map has no extent.
    [[nodiscard]] std::optional<RangeData> MapRange() const;

    /// Works the selection tool.
    void Pick(QPoint press, QPoint release);
    void Pick(QPoint pixel) { Pick(pixel, pixel); }

    /// The map and its selection once the drawing thread is done. The probes below all look at this.
    [[nodiscard]] QImage Picture();

    [[nodiscard]] ColorRef ColorAt(QPoint pixel);
    [[nodiscard]] ColorRef ColorAt(const Coordinate& position);

    /// The box around all pixels of that colour; null when there are none.
    [[nodiscard]] QRect BoundsOf(ColorRef color);

    /// Saves `<name>.png` in the folder that the environment variable SCREENSHOTS names, if it is set.
    void Screenshot(const QString& name);

    /// For a source that is tested by itself: the map's view, and messages that go straight to `prompts`.
    [[nodiscard]] LayerContext Context();

    /// Opens a file without the facade, and draws and picks all of it if it loads.
    void Exercise(const MapConfigItem& item);

    QWidget window;
    CMapManage map;
    QStringList captions;
    std::vector<int> percents;
    std::vector<LayerFailure> failures;
};

} // namespace cartoview
