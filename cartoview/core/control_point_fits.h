#pragma once

#include "cartoview/coordinate_calculate.h"
#include "cartoview/coordinate_transform.h"

#include <optional>
#include <span>

namespace cartoview {

/// dd.mmss to radians, read as it prints with ten decimals: 30.99999999996 is 31°.
[[nodiscard]] double DmsToRadian(double packed);

/// A control point with its texts read.
struct ControlPoint {
    explicit ControlPoint(const ControlCoordinateLibraryData& data);

    /// Empty when the projection refuses the point: beyond its reach.
    [[nodiscard]] std::optional<CoordinateXYH> Converted(const CCoordinateTransform& transform) const;

    CoordinateBLH measured;
    CoordinateXYH known;
};

/// From WGS84 into the system, through the sets that it has in use.
[[nodiscard]] CCoordinateTransform LoadCoordinateSystem(const CCoordinateSystemParameter& system);

// Each fit converts the points through exactly those sets of the system that stay in use beside the one
// it stores. It returns false when the points determine nothing or one of them cannot be converted,
// and leaves the system unusable then.

/// The system has no set in use.
[[nodiscard]] bool SolveSevenParameter(std::span<const ControlPoint> points,
                                       CCoordinateSystemParameter& system);

// Without points these change nothing. The correction has no shift yet in the direction that is fitted.

[[nodiscard]] bool SolvePlaneShift(std::span<const ControlPoint> points, CCoordinateSystemParameter& system);
[[nodiscard]] bool SolveHeightShift(std::span<const ControlPoint> points, CCoordinateSystemParameter& system);

/// A single point gives a shift instead.
[[nodiscard]] bool SolveFourParameter(std::span<const ControlPoint> points,
                                      CCoordinateSystemParameter& system);

/// Too few points for the mode give a shift instead.
[[nodiscard]] bool SolveHeightSurface(std::span<const ControlPoint> points, HeightFittingMode mode,
                                      CCoordinateSystemParameter& system);

} // namespace cartoview
