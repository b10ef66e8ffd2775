#pragma once

#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/transform/common_points.h"

namespace fieldcalc {

/// What a height-anomaly surface lies over: plane x and y, or latitude and longitude in dd.mmss.
/// The numbers are those of a job's `nNiheType`.
enum class FitPosition { Plane = 0, Geodetic = geodeticHeightFit };

/// *.cse: the two coordinates, ellipsoidal and levelled height, fitted height and anomaly.
[[nodiscard]] const CommonPointFormat& HeightFitFormat(FitPosition position);

/// The surface through the points. Empty, after telling the user, when they determine none.
[[nodiscard]] std::optional<HeightFit> FitHeights(FitPosition position,
                                                  const std::vector<HeightFitPoint>& points);

/// The same through the checked points of a list.
[[nodiscard]] std::optional<CommonPointSolution<HeightFit>> CalculateHeightFit(FitPosition position,
                                                                               CommonPoints points);

/// Ellipsoidal minus levelled height, at coordinates of the kind that the surface lies over.
[[nodiscard]] double AnomalyAt(const HeightFit& fit, double first, double second);

/// Stores the coefficients, the type and that type's origin. The use flag and the other origin stay.
void StoreHeightFit(const HeightFit& fit, JobParameter& job);

} // namespace fieldcalc
