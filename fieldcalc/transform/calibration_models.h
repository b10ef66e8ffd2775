#pragma once

#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/transform/control_point_file.h"

#include <optional>
#include <vector>

/// The fit of GPS positions to a site's grid, which the calibration dialog and post-processing share.
namespace fieldcalc {

struct CalibrationPoint {
    geodesy::NorthEast projected{};
    double gpsHeight = 0;
    geodesy::PlanePoint known{};
    bool useHorizontal = false;
    bool useVertical = false;
};

/// The point with its `numbers`, projected with the engine's ellipsoid and constants. Empty when the GPS
/// position cannot be projected, as where its latitude or longitude is no dd.mmss angle by
/// `FiledDmsToDegrees`.
[[nodiscard]] std::optional<CalibrationPoint> ProjectControlPoint(const ControlPoint& point,
                                                                  const ControlNumbers& numbers,
                                                                  CGeodeticEngine& engine,
                                                                  int projectionType);

enum class HorizontalModel { None, Shift, FourParameters };
enum class VerticalModel { None, Constant, Surface };

/// What does not belong to the chosen models is left at values that change nothing.
struct CalibrationModels {
    HorizontalModel horizontal = HorizontalModel::None;
    VerticalModel vertical = VerticalModel::None;
    geodesy::PlanePoint shift{};
    geodesy::FourParameters four{};
    geodesy::HeightSurface anomaly{}; ///< over the known coordinates

    /// The points of a model coincide or lie on a line, so that it stayed `None`.
    bool degenerate = false;

    [[nodiscard]] geodesy::PlanePoint Apply(const CalibrationPoint& point) const;
};

/// One horizontal point gives a shift, and more give four parameters. Up to `mostForConstant` vertical
/// points give a constant, and more give a surface.
[[nodiscard]] CalibrationModels SolveCalibration(const std::vector<CalibrationPoint>& points,
                                                 std::size_t mostForConstant = 2);

/// The value as it reads after being printed with that many decimals; never a negative zero.
[[nodiscard]] double RoundedAsPrinted(double value, int decimals);

} // namespace fieldcalc
