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

    /// The first point line, counted from 1, of which the latitude, longitude or height holds more than a
    /// number, such as "30.5abc" or "abc". It gives no point, and the readers refuse the file.
    std::optional<qsizetype> nonNumericLine{};

    /// The first point line, counted from 1, whose antenna height holds more than a number. Its point has
    /// the antenna height 0; the report, which subtracts it, refuses the file.
    std::optional<qsizetype> nonNumericAntennaLine{};
};

/// Empty when the file cannot be read. An empty number field is 0.
[[nodiscard]] std::optional<RtkSurvey> ReadRtkSurvey(const QString& path);

} // namespace fieldcalc
