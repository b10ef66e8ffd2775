#pragma once

#include "fieldcalc/transform/dms_point.h"

#include <optional>

/// What one point that is known in two systems gives. A result is empty when the point is no position.
namespace fieldcalc {

struct EllipsoidEntry;
struct JobParameter;

/// The shifts with which the job's chain takes `measured` to `known`. Its present shifts play no part.
/// When the point lies beyond the reach of the job's Gauss-Krüger projection, `beyondZone` receives its
/// distance from the central meridian in degrees.
[[nodiscard]] std::optional<geodesy::PlanePoint> CalculateShifts(const JobParameter& job, DmsPoint measured,
                                                                 geodesy::PlanePoint known,
                                                                 std::optional<double>* beyondZone = nullptr);

/// A datum as a handheld receiver takes it. Each value is WGS 84's minus the target's.
struct FiveParameters {
    double da = 0; ///< of the semi-major axes
    double df = 0; ///< of the flattenings
    double dx = 0;
    double dy = 0;
    double dz = 0;
};

[[nodiscard]] std::optional<FiveParameters> CalculateFiveParameters(const EllipsoidEntry& target,
                                                                    DmsPoint wgs84, DmsPoint known);

} // namespace fieldcalc
