#pragma once

#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/engine/job_parameter.h"

#include <array>
#include <optional>

namespace fieldcalc {

class Workspace;

/// A point as the user reads it: X, Y, Z; or B and L in dd.mmss, and H; or x north, y east and h.
using Coordinates = std::array<double, 3>;

enum class TransformRefusal {
    SameType, ///< the same type on one ellipsoid, with nothing to do to it
    NoJob,    ///< two ellipsoids need a job's parameters
};

/// Why the workspace's choices make no transform, if they do not.
[[nodiscard]] std::optional<TransformRefusal> RefusalOf(const Workspace& workspace);

/// The transform that a workspace's choices and job describe, set up once for any number of points.
/// docs/formats/fieldcalc-transforms.md gives the steps for each pair of coordinate types.
class PointTransform {
public:
    /// For choices that are not refused. Later changes to the workspace do not reach it.
    explicit PointTransform(const Workspace& workspace);

    /// Empty when the point is no position, or the job cannot project it.
    [[nodiscard]] std::optional<Coordinates> TransformRecord(const Coordinates& point);

    /// After a point was refused for lying beyond the reach of the Gauss-Krüger series: its distance
    /// from the central meridian, degrees. Empty after any other outcome.
    [[nodiscard]] std::optional<double> BeyondZone() const { return beyondZone_; }

private:
    enum class Route {
        ThroughGeodetic, ///< by way of B, L, H on the source ellipsoid
        Cartesian,       ///< XYZ from one datum to another
        ZoneChange,
        WithinPlane, ///< the plane adjustments alone
    };

    [[nodiscard]] static Route RouteOf(const Workspace& workspace);

    [[nodiscard]] std::optional<Coordinates> FollowRoute(const Coordinates& point);
    [[nodiscard]] std::optional<Coordinates> ChangeZone(const Coordinates& point);
    [[nodiscard]] std::optional<geodesy::GeodeticPoint> ToSourceGeodetic(const Coordinates& point);
    [[nodiscard]] std::optional<geodesy::GeodeticPoint> Unproject(geodesy::PlanePoint point);
    [[nodiscard]] std::optional<Coordinates> FromSourceGeodetic(geodesy::GeodeticPoint point);
    [[nodiscard]] std::optional<geodesy::PlanePoint> Project(geodesy::GeodeticPoint point);

    [[nodiscard]] geodesy::CartesianPoint ShiftDatum(geodesy::CartesianPoint point) const;
    [[nodiscard]] geodesy::GeodeticPoint ToTargetGeodetic(geodesy::GeodeticPoint point) const;
    [[nodiscard]] geodesy::PlanePoint Adjust(geodesy::PlanePoint point) const;
    [[nodiscard]] geodesy::PlanePoint UndoAdjustments(geodesy::PlanePoint point) const;

    JobParameter job_;
    CoordinateType sourceType_;
    CoordinateType targetType_;
    bool changesEllipsoid_;
    Route route_;

    // An engine keeps its projection's constants while it stays on one ellipsoid, so each side has its own.
    CGeodeticEngine source_;
    CGeodeticEngine target_;
    std::optional<double> beyondZone_;
};

} // namespace fieldcalc
