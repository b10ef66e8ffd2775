#pragma once

#include "fieldcalc/road/segment.h"

namespace fieldcalc {

/// The place of a design aid for egg-shaped curves. So far it only sets up a fixed starting point, and
/// shows and stores nothing; roads compute their egg spirals through `CEggSpiralElement`.
class CEggCurveCalc {
public:
    void Compute();

    [[nodiscard]] const Pose& Start() const { return start_; }

private:
    Pose start_;
};

} // namespace fieldcalc
