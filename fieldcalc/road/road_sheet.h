#pragma once

#include "fieldcalc/road/road_result.h"

#include <QStringList>

#include <optional>

namespace fieldcalc {

/// An element file or an intersection file as it is edited.
struct RoadSheet {
    double startChainage = 0;
    QString name{};
    QStringList lines{}; ///< those below the header: one element or intersection point each
};

/// Reads up to the first empty line, taking the header by position. Empty when the file cannot be read.
[[nodiscard]] std::optional<RoadSheet> ReadRoadSheet(const QString& path);

/// Lines end in a bare LF. `title` is the first of them.
RoadResult WriteRoadSheet(const QString& path, const QString& title, const RoadSheet& sheet);

} // namespace fieldcalc
