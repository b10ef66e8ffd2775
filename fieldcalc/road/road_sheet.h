#pragma once

#include "fieldcalc/road/road_file_check.h"
#include "fieldcalc/road/road_result.h"

#include <QStringList>

#include <optional>

namespace fieldcalc {

/// An element file or an intersection file as it is edited.
struct RoadSheet {
    /// Of an element file, as its computations take it; that of an intersection file counts for nothing.
    double startChainage = 0;
    QString name{};
    QStringList lines{}; ///< those below the header: one element or intersection point each
};

/// Reads every line that the computations read, taking the first three of them for the header and the rest
/// for the rows; an element file's header ends at its first element. Refuses a file that cannot be read or
/// is no road file of the kind.
RoadResult ReadRoadSheet(const QString& path, RoadFileKind kind, RoadSheet& sheet);

/// Lines end in a bare LF. `title` is the first of them.
RoadResult WriteRoadSheet(const QString& path, const QString& title, const RoadSheet& sheet);

} // namespace fieldcalc
