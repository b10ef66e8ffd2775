#pragma once

#include "fieldcalc/road/road_result.h"

#include <QString>

#include <vector>

namespace fieldcalc {

class CRoadCalc;
class RoadFileSet;

enum class BatchKind {
    Coordinates, ///< from lines of name, chainage and offset
    Chainages    ///< from lines of name, north and east
};

struct [[nodiscard]] BatchResult : RoadResult {
    static constexpr std::size_t mostListedLines = 100;

    int converted = 0;
    int offRoad = 0;   ///< lines passed over because they lie off the road
    int badNumber = 0; ///< lines passed over because a number holds more, such as "12O.5" or "1.5.0"
    std::vector<qint64> firstSkippedLines{}; ///< of both kinds, counted from 1; at most `mostListedLines`
};

/// Converts a list by the road's older computation, passing over lines without text. Writes name,
/// chainage, offset, north and east of every line that lies on the road to the file of the same name with
/// "dat". Each of the two numbers is a number, blanks around it aside, or nothing, which is 0.
BatchResult ConvertBatch(const CRoadCalc& road, BatchKind kind, const QString& inputPath);

/// The same, adding that file to `files` in place of writing it.
BatchResult ConvertBatch(const CRoadCalc& road, BatchKind kind, const QString& inputPath, RoadFileSet& files);

} // namespace fieldcalc
