#pragma once

#include "fieldcalc/engine/geoid/grid_header.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace platform {
class OutputFile;
}

namespace fieldcalc {

/// Puts scattered geoid heights on the nearest nodes of a one-minute grid. Other nodes stay 0.
class CCsvGridConverter {
public:
    /// Appends the lines "name,latitude,longitude,height" (decimal degrees) that follow the heading.
    /// A line without a position on the globe is skipped. False when the file cannot be read.
    [[nodiscard]] bool ReadCsv(const QString& path);

    /// The bounds of the points and the nodes that cover them; empty without points.
    [[nodiscard]] std::optional<GridExtent> GetExtent() const;

    /// False without points. Of several points at one node the last counts.
    [[nodiscard]] bool BuildGrid();

    /// The northern row first, as lines of text or as floats. False when the file cannot be written.
    [[nodiscard]] bool WriteText(const QString& path) const;
    [[nodiscard]] bool WriteBinary(const QString& path) const;

    void AppendBinary(platform::OutputFile& file) const;

private:
    struct Point {
        double latitude = 0;
        double longitude = 0;
        double value = 0;
    };

    [[nodiscard]] std::vector<double> Row(int row) const;

    std::vector<Point> points_;
    GridExtent extent_;
    std::map<std::pair<int, int>, double> nodes_; ///< by row and column; only those that a point has set
};

} // namespace fieldcalc
