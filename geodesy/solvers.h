#pragma once

#include "geodesy/coordinates.h"
#include "geodesy/transforms.h"

#include <optional>
#include <span>

/// Unweighted least-squares fits to common points. They work on centred and scaled coordinates, so a
/// small site far from the origin loses nothing. Each is empty when the points do not determine it.
namespace geodesy {

struct PlanePair {
    NorthEast source{};
    NorthEast target{};
};

struct CartesianPair {
    CartesianPoint source{};
    CartesianPoint target{};
};

struct HeightSample {
    NorthEast position{};
    double value = 0;
};

enum class SurfaceShape { Constant, Plane, Quadric };

/// Empty when all sources, or all targets, lie within a micrometre of their mean, as a single pair does.
[[nodiscard]] std::optional<FourParameters> FitFourParameters(std::span<const PlanePair> pairs);

/// One or two pairs give the mean shift alone. More must not lie on one line.
[[nodiscard]] std::optional<SevenParameters> FitSevenParameters(std::span<const CartesianPair> pairs);

/// The surface's origin is the mean position.
[[nodiscard]] std::optional<HeightSurface> FitHeightSurface(std::span<const HeightSample> samples,
                                                            SurfaceShape shape);

} // namespace geodesy
