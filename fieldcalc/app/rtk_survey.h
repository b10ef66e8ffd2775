#pragma once

#include "fieldcalc/transform/dms_point.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace fieldcalc {

struct SurveyedPoint {
    QString name;
    DmsPoint position{};
    double antennaHeight = 0; ///< included in the position's height
};

/// An RTK point file as the report and the distance tool see it: a line that holds "Rem" anywhere is a
/// remark, and any other that is not empty is a point.
struct RtkSurvey {
    QStringList remarks;
    std::vector<SurveyedPoint> points;

    /// The first point line, counted from 1, of which a coordinate or the antenna height holds more than
    /// a number, such as "30.5abc" or "abc". It gives no point, and the readers refuse the file.
    std::optional<qsizetype> nonNumericLine{};
};

/// Empty when the file cannot be read. An empty number field is 0.
[[nodiscard]] std::optional<RtkSurvey> ReadRtkSurvey(const QString& path);

} // namespace fieldcalc
