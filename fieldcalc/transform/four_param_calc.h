#pragma once

#include "fieldcalc/transform/common_points.h"
#include "geodesy/transforms.h"

namespace fieldcalc {

/// *.fou: source x and y, target x and y, residual.
[[nodiscard]] const CommonPointFormat& FourParamFormat();

/// The rotation is positive: none at all is a full turn.
/// Empty, after telling the user, without two distinct checked points.
[[nodiscard]] std::optional<CommonPointSolution<geodesy::FourParameters>>
CalculateFourParameters(CommonPoints points);

} // namespace fieldcalc
