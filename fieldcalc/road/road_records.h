#pragma once

#include "fieldcalc/road/centre_line.h"
#include "fieldcalc/road/element_geometry.h"
#include "fieldcalc/road/road_files.h"

#include <QString>

#include <optional>
#include <vector>

namespace fieldcalc {

/// One element line of the file, as it was read.
struct ElementEntry {
    ElementKind kind = ElementKind::Point;
    geodesy::NorthEast point{}; ///< of a point
    double length = 0;
    double azimuth = 0;                      ///< of a straight, in degrees
    double radius = 0;                       ///< of an arc
    double parameter = 0;                    ///< of a spiral: A, the root of radius times length
    std::optional<double> restartChainage{}; ///< from a start chainage line just before this one
};

struct StraightRecord : Stretch {};

struct CurveRecord : Stretch {
    double radius = 0;
    bool startsAtStraight = false;
    bool endsAtStraight = false;

    [[nodiscard]] geodesy::NorthEast Centre() const { return shape.At(0, radius).point; }
};

struct SpiralRecord : Stretch {
    SpiralKind kind = SpiralKind::Entry;
    double radius = 0;    ///< at the sharper end
    double farRadius = 0; ///< at the flatter end; 0 where that is straight
};

/// A road as the older computation leaves it. The n-th record of a kind belongs to the n-th line of that
/// kind.
struct RoadRecords {
    /// The azimuth is wrapped only on exit spirals, and may be negative or exceed a full turn elsewhere.
    [[nodiscard]] std::optional<Pose> PointAt(Station station, ChainageHint* hint = nullptr) const;

    QString name; ///< as it stands in the file, padding and line end included
    double startChainage = 0;
    double endChainage = 0;
    std::vector<ElementEntry> elements;
    std::vector<StraightRecord> straights;
    std::vector<CurveRecord> curves;
    std::vector<SpiralRecord> spirals;
    CentreLine line; ///< the straights, then the curves, then the spirals

private:
    [[nodiscard]] bool IsOnExitSpiral(double chainage, ChainageHint* hint) const;
};

} // namespace fieldcalc
