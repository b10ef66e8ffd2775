#pragma once

#include "fieldcalc/road/road_result.h"

#include <QString>

namespace fieldcalc {

class CRoadCalc;
class RoadFileSet;

enum class BatchKind {
    Coordinates, ///< from lines of name, chainage and offset
    Chainages    ///< from lines of name, north and east
};

struct [[nodiscard]] BatchResult : RoadResult {
    int converted = 0;
    int offRoad = 0; ///< lines passed over because they lie off the road
};

/// Converts a list, up to its first empty line, by the road's older computation. Writes name, chainage,
/// offset, north and east of every line that lies on the road to the file of the same name with "dat".
BatchResult ConvertBatch(const CRoadCalc& road, BatchKind kind, const QString& inputPath);

/// The same, adding that file to `files` in place of writing it.
BatchResult ConvertBatch(const CRoadCalc& road, BatchKind kind, const QString& inputPath, RoadFileSet& files);

} // namespace fieldcalc
