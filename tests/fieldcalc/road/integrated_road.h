#pragma once

#include "fieldcalc/road/centre_line.h"

#include <QString>

#include <vector>

namespace fieldcalc {

/// An element by its radii at both ends; 0 is straight.
struct DesignElement {
    double length = 0;
    double startRadius = 0;
    double endRadius = 0;
};

/// The judge of road geometry: integrates the curvature in short Simpson steps, using none of our code.
struct IntegratedRoad {
    [[nodiscard]] Pose At(Station station) const;

    /// The start of each element, and the end of the road.
    [[nodiscard]] std::vector<double> Joints() const;

    /// The text of the road's element file.
    [[nodiscard]] QString ElementFile() const;

    Pose start;
    double startChainage = 0;
    std::vector<DesignElement> elements;
};

} // namespace fieldcalc
