#pragma once

#include "fieldcalc/engine/geoid/grid_header.h"

#include <QFile>

#include <optional>
#include <span>
#include <vector>

namespace fieldcalc {

enum class GridFormat { Tgf, Ggf, Bin };

/// By the extension, in any case.
[[nodiscard]] std::optional<GridFormat> GridFormatOf(const QString& path);

/// How work on a grid file ended. After a fault no file has changed.
enum class GridFault {
    None,
    NoGrid,       ///< the source cannot be read, or is no whole grid
    Unwritable,   ///< the target cannot be written
    WindowOutside ///< the part asked for reaches beyond the grid
};

/// Nodes as they stand in the body of every grid file.
[[nodiscard]] QByteArray EncodeNodes(std::span<const float> nodes);

/// A geoid grid on the disk, read as it is needed: a national grid can take hundreds of megabytes.
class GridFile {
public:
    GridFile(const QString& path, GridFormat format);

    /// The file has a whole header with a valid extent, and every node of that.
    [[nodiscard]] bool IsOpen() const { return file_.isOpen(); }
    [[nodiscard]] const GridHeader& Header() const { return header_; }

    /// Nodes of one row, counted from the north-west corner; empty when they cannot be read.
    [[nodiscard]] std::optional<std::vector<float>> ReadNodes(int row, int firstCol, int count);

    /// Writes the nodes, and whatever follows them, as a TGF file with that header.
    [[nodiscard]] GridFault WriteAsTgf(const GridHeader& header, const QString& path);

private:
    void ReadHeader(GridFormat format);
    [[nodiscard]] qint64 OffsetOf(int row, int col) const;

    QFile file_;
    GridHeader header_;
    qint64 bodyStart_ = 0;
    bool southernRowFirst_ = false;
};

} // namespace fieldcalc
