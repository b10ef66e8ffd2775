#pragma once

#include <QString>

namespace fieldcalc {

/// The refusal of a point between two others with a spiral but without a radius.
inline constexpr char spiralWithoutRadiusText[] = "有缓和曲线的交点必须输入半径!";

enum class RoadFault {
    None,
    Computation,   ///< the elements or intersection points make no road
    Format,        ///< the file is no road file of its kind: `line` is the first that shows it
    Interval,      ///< not positive, or so small that the stakes would run into millions
    Unreadable,    ///< the file cannot be read
    Unwritable,    ///< the file cannot be written; an earlier one is untouched
    OwnSource,     ///< the file would replace the one that it is made from
    UnknownKind,   ///< the file is neither an element file nor an intersection file
    NotOnTheGlobe, ///< the job gives no latitude and longitude for the KML file: no file was written
    BeyondZone,    ///< as `NotOnTheGlobe`, for a point beyond the reach of the job's Gauss-Krüger projection
    /// An intersection file's point at `line`, between two others, has a spiral but no curve.
    SpiralWithoutRadius
};

/// How an operation on a road ended. True when it succeeded.
struct [[nodiscard]] RoadResult {
    RoadFault fault = RoadFault::None;
    QString path{};          ///< of the file at fault, if any
    int line = 0;            ///< counted from 1
    double zoneDistance = 0; ///< for `BeyondZone`: the point's distance from the central meridian, degrees

    explicit operator bool() const { return fault == RoadFault::None; }

    /// For the user; empty on success.
    [[nodiscard]] QString Message() const;
};

} // namespace fieldcalc
