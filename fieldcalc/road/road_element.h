#pragma once

#include "fieldcalc/road/centre_line.h"
#include "fieldcalc/road/road_files.h"

#include <optional>

namespace fieldcalc {

/// One element of a `CRoadAlignment`. The file gives some of its start fields, the elements around it
/// the rest, and `ComputeEnd` the end fields.
struct CRoadElement {
    /// From the two numbers of a line: east and north of a point; else the length, and a straight's
    /// azimuth in degrees or an arc's radius. False for an element without length.
    bool SetParameters(ElementKind newKind, double first, double second);

    /// False when the start fields make no element of this kind.
    bool ComputeEnd();

    /// The chainage is not checked. Empty for a point and before `ComputeEnd`, like `Locate`.
    [[nodiscard]] std::optional<Pose> PointAt(Station station) const;
    [[nodiscard]] std::optional<Station> Locate(geodesy::NorthEast point) const;

    ElementKind kind = ElementKind::Point;
    Pose start;
    Pose end;
    double length = 0;
    double startRadius = 0; ///< 0 stands for a straight side
    double endRadius = 0;
    double startChainage = 0;
    double endChainage = 0;
    std::optional<Segment> shape;
};

} // namespace fieldcalc
