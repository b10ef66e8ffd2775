#pragma once

#include "cartoview/shape_layer.h"
#include "cartoview/sql.h"
#include "tests/cartoview/layers/layer_fixture.h"

#include <QStringList>

#include <ogr_core.h>
#include <vector>

namespace cartoview {

/// What a test's shapefile or TAB file holds.
struct ShapeContents {
    struct Field {
        QString name;
        OGRFieldType type = OFTString;
        int width = 0;
    };

    struct Row {
        QString wkt; ///< east before north; empty for no geometry
        QStringList values{};
    };

    std::vector<Row> rows;
    std::vector<Field> fields{};

    /// Anything that OGR takes for a coordinate system. The default is the map's own; empty writes no .prj.
    QString system = "+proj=tmerc +lon_0=114 +x_0=500000 +ellps=krass";

    /// Empty writes code page 936 under the language mark 0x57 and no .cpg, as Chinese programs do.
    QString encoding{};
};

class ShapeFixture : public LayerFixture {
protected:
    /// Writes the file, by its extension a shapefile or a TAB file, with OGR. Returns its layer item.
    MapConfigItem WriteShapes(const QString& name, const ShapeContents& contents);

    /// Shows the item as a new layer, in place of any earlier one.
    bool Reload(const MapConfigItem& item);
    void RemoveLayer();

    /// The layer that is shown, once the drawing thread has let go of it.
    [[nodiscard]] CMap_Shape& Layer();

    [[nodiscard]] std::vector<int> Picked(QPoint press, QPoint release);
    [[nodiscard]] std::vector<int> Picked(QPoint pixel) { return Picked(pixel, pixel); }
};

/// Each row that the query gives, its columns decoded and joined by "|".
[[nodiscard]] QStringList RowsOf(const CSqlDatabase& database, QByteArrayView sql);

[[nodiscard]] QString BoxWkt(double west, double south, double east, double north);
[[nodiscard]] QString PointWkt(double east, double north);

} // namespace cartoview
