#pragma once

#include "cartoview/layers/raster/tile_id.h"

#include <QByteArray>
#include <QFile>

#include <memory>
#include <optional>
#include <vector>

namespace cartoview {

/// Reads an image's tiles out of a tile pack (docs/formats/layer-files.md). Only the table of rows is
/// held in memory.
class CGraphicUnpack {
public:
    static constexpr qint64 largestTile = 1 << 20;

    /// `base` is the files' path without an extension. Of a table that is cut short, what is there is used.
    [[nodiscard]] bool Open(const QString& base);
    void Close();
    [[nodiscard]] bool IsOpen() const { return index_ != nullptr; }

    /// Those of the range that the pack has records for, row by row.
    [[nodiscard]] std::vector<TileId> ListTiles(const TileRange& range) const;

    /// The tile's JPEG data, valid until the next call; empty when the pack does not hold it whole.
    [[nodiscard]] std::optional<QByteArrayView> ReadTile(const TileId& tile);

private:
    struct Row {
        int tileCount = 0;      ///< no more than the index has records for
        qint64 firstRecord = 0; ///< bytes into the index
    };

    struct Part {
        std::unique_ptr<QFile> file;
        qint64 length = 0;
    };

    bool AddPart(const QString& path);
    void OpenParts(const QString& base);
    void ReadTable(QFile& table);
    [[nodiscard]] const Row* FindRow(int level, int row) const;

    /// Fills the buffer from that offset of the parts, taken as one file.
    [[nodiscard]] bool ReadAt(qint64 offset);

    std::unique_ptr<QFile> index_;
    std::vector<Part> parts_;
    std::vector<std::vector<Row>> levels_;
    QByteArray buffer_;
};

} // namespace cartoview
