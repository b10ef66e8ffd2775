#pragma once

#include "cartoview/color.h"

#include <QString>

#include <vector>

namespace cartoview {

enum class LayerKind : int {
    None = 0,
    Image = 1, ///< .gcp
    Shape = 2, ///< .shp or .tab
    Dxf = 3,
    Tab = 4,       ///< handled exactly like `Shape`
    PointFile = 5, ///< .dat
    Gcd = 6,
    TileStore = 7, ///< .gm
};

enum class GeometryType : int { Unknown = 0, Point = 1, Line = 2, Polygon = 3 };

/// One layer of a map: its file and how it is drawn. The host supplies every field.
struct MapConfigItem {
    static constexpr int noLabels = -1;

    QString name{};
    QString path{};      ///< the layer's identity, compared exactly
    QString stylePath{}; ///< the style database of a GCD layer
    LayerKind kind = LayerKind::None;
    GeometryType geometryType = GeometryType::Unknown; ///< a shape layer sets it from its file
    int width = 0;     ///< pixels of lines and point marks; 0 leaves polygons without an outline
    bool fill = false; ///< fills polygons; joins and numbers the points of a point file
    ColorRef lineColor = 0;
    ColorRef fillColor = 0;
    ColorRef labelColor = 0;
    int labelHeight = 0; ///< pixels
    int labelField = 0;  ///< index of the attribute that labels each feature, or `noLabels`
    bool visible = false;
    bool reservedA = false; ///< carried for the host, never read
    bool selectable = false;
    bool blendFill = false; ///< lets the map beneath show through fills
    bool reservedB = false; ///< carried for the host, never read
    bool reload = false;    ///< has the next `SetMapConfig` read the file anew, which clears it
};

/// The first item is drawn last, on top of the others.
using CMapConfig = std::vector<MapConfigItem>;

} // namespace cartoview
