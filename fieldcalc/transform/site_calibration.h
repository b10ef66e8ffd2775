#pragma once

#include "fieldcalc/transform/calibration_models.h"

#include <optional>
#include <vector>

namespace fieldcalc {

struct CalibrationSettings {
    int planeFitIndex = 0;        ///< a plane is fitted from 3 vertical points on, plus this many
    int surfaceFitIndex = 0;      ///< kept for the field software; here a quadric always starts at 6 points
    double centralMeridian = 114; ///< decimal degrees
};

/// Everything that leads from GPS positions to the grid. The projection is Gauss-Krüger.
struct CalibrationParameter {
    double semiMajorAxis = 6378245;
    double inverseFlattening = 298.3;
    ProjectionConstants projection{.yConstant = 500000};
    CalibrationModels models{};

    // The report has sections for these two, but a calibration solves neither.
    std::optional<HeightCorrection> verticalAdjustment{};
    std::optional<geodesy::SevenParameters> sevenParameters{};
};

/// Control points with the models that they give.
struct SiteCalibration {
    CalibrationParameter parameter;
    std::vector<ControlPoint> points; ///< with their residuals, to the millimetre

    /// Each GPS position after the models. One that cannot be projected or holds a text that is no number
    /// has none, and takes no part.
    std::vector<std::optional<geodesy::PlanePoint>> computed;

    /// The distance in degrees from the central meridian of the first point that lies beyond the reach
    /// of the projection. The calculation refuses such points.
    std::optional<double> beyondZone{};

    /// The numbers, counted from 1, of the points that hold numbers but cannot be projected.
    [[nodiscard]] QStringList UnprojectedNumbers() const;

    /// The numbers, counted from 1, of the points of which a coordinate holds more than a number. They
    /// take no part, as those that cannot be projected.
    [[nodiscard]] QStringList NonNumericNumbers() const;

    /// A line for each residual above 0.1 m in the plane or 0.15 m in height, whether its point is used
    /// or not. Empty when all are within these limits.
    [[nodiscard]] QString LimitWarnings() const;
};

[[nodiscard]] SiteCalibration CalibrateSite(std::vector<ControlPoint> points,
                                            const CalibrationSettings& settings);

} // namespace fieldcalc
