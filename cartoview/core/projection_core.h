#pragma once

#include "cartoview/coordinates.h"
#include "geodesy/projection.h"

namespace cartoview {

[[nodiscard]] inline geodesy::Ellipsoid ToEllipsoid(const EllipsoidParameter& ellipsoid)
{
    return {ellipsoid.a, ellipsoid.inverseFlattening};
}

/// The projection that a `ProjectParameter` names, with its constants derived. Heights pass through.
class ProjectionCore {
public:
    ProjectionCore(const EllipsoidParameter& ellipsoid, const ProjectParameter& projection);

    /// False, with NaN for the position, when the parameters or the point are refused.
    bool Forward(CoordinateBLH from, CoordinateXYH& to) const;
    bool Inverse(CoordinateXYH from, CoordinateBLH& to) const;

private:
    geodesy::Projection projection_;
};

} // namespace cartoview
