#pragma once

#include "cartoview/dxf_records.h"
#include "cartoview/vector.h"

#include <optional>
#include <span>
#include <vector>

/// Curves reduced to points. All here is in DXF axes: x east, y north, radians counter-clockwise from x.
namespace cartoview {

/// An ellipse or a circle.
class CMap_DXFArcData {
public:
    /// `ratio` is that of the minor axis to the major one.
    CMap_DXFArcData(double ratio, CVector majorAxis, CVector center)
        : center_(center), majorAxis_(majorAxis), minorAxis_(CVector(-majorAxis.y, majorAxis.x) * ratio)
    {
    }

    /// The same direction within 0..2 pi; 2 pi itself stays.
    [[nodiscard]] static double NormalizeAngle(double angle);

    [[nodiscard]] CVector GetPointOfParameter(double t) const;

    /// Where the ray at `angle` from the major axis meets the arc between the two other angles.
    [[nodiscard]] std::optional<CVector> GetPointOfAngle(double angle, double start, double end) const;

    /// A point every 0.02 of the parameter and one at the end; a whole turn when the two ends meet.
    /// None for a radius of 0.
    [[nodiscard]] std::vector<CVector> Sample(double startParameter, double endParameter) const;

private:
    CVector center_;
    CVector majorAxis_;
    CVector minorAxis_;
};

namespace dxf {

[[nodiscard]] inline CVector Flat(const DxfVector& point)
{
    return {point.x, point.y};
}

/// What an edge adds to its loop. Its end is left to the next edge.
[[nodiscard]] std::vector<CVector> HatchEdgePoints(const DxfHatchEdgeData& edge);

/// Fifteen points per control point of the B-spline with even knots and weights; none when the degree
/// does not suit their number. A closed spline is periodic, unless it ends on its first control point.
[[nodiscard]] std::vector<CVector> SampleSpline(std::span<const CVector> controlPoints, int degree,
                                                bool closed);

/// The stretch of an infinite line that spans the extent.
[[nodiscard]] std::vector<CVector> LineAcross(CVector base, CVector direction, const DxfExtent& extent);

} // namespace dxf
} // namespace cartoview
