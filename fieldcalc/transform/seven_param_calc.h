#pragma once

#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/transform/common_points.h"
#include "fieldcalc/transform/dms_point.h"

namespace fieldcalc {

struct EllipsoidEntry;

/// *.sev: source B, L and H, target B, L and H, residual. Angles are dd.mmss.
[[nodiscard]] const CommonPointFormat& SevenParamFormat();

/// The first point whose target is x and y in the job's projection, or the count when none is: the
/// first target beyond ±90 is, and so are all after it.
[[nodiscard]] std::size_t FirstPlaneTarget(const CommonPoints& points);

/// Seven parameters between two ellipsoids. Every empty result has been explained to the user.
///
/// Targets may be x and y in the job's projection, from `FirstPlaneTarget` on, because a local grid can
/// have northings as small as latitudes.
class SevenParamCalc {
public:
    SevenParamCalc(const EllipsoidEntry& source, const EllipsoidEntry& target, const JobParameter& job);

    /// One or two checked points give shifts alone. An unchecked point that is no position gets no residual.
    [[nodiscard]] std::optional<CommonPointSolution<geodesy::SevenParameters>> Solve(CommonPoints points);

    /// The points with their plane targets turned into latitude and longitude.
    [[nodiscard]] std::optional<CommonPoints> WithGeodeticTargets(CommonPoints points);

    /// From the source to the target ellipsoid, by the job's seven parameters whether
    /// they are in use or not.
    [[nodiscard]] std::optional<geodesy::GeodeticPoint> Transform(DmsPoint point) const;

private:
    [[nodiscard]] std::optional<geodesy::LatLon> Unproject(const CommonPoint& point);
    [[nodiscard]] std::optional<geodesy::CartesianPoint> TargetOf(const CommonPoint& point, bool plane);
    [[nodiscard]] std::optional<SevenParamPoint> PairOf(const CommonPoint& point, bool planeTarget);

    geodesy::Ellipsoid source_;
    CGeodeticEngine target_; ///< with the job's projection and seven parameters
    int projectionType_;
};

} // namespace fieldcalc
