#pragma once

#include <compare>

namespace cartoview {

/// A tile of a pyramid. Rows count from the north and columns from the west.
struct TileId {
    int level = 0;
    int row = 0;
    int column = 0;

    auto operator<=>(const TileId&) const = default; // NOLINT(modernize-use-nullptr): misreads the expansion
};

/// From `begin` up to, but not including, `end`.
struct IndexRange {
    int begin = 0;
    int end = 0;

    [[nodiscard]] bool Contains(int index) const { return index >= begin && index < end; }
};

/// A block of one level's tiles. A damaged file can make it of any size, so never count through one.
struct TileRange {
    int level = 0;
    IndexRange rows;
    IndexRange columns;

    [[nodiscard]] bool Contains(const TileId& tile) const
    {
        return tile.level == level && rows.Contains(tile.row) && columns.Contains(tile.column);
    }
};

} // namespace cartoview
