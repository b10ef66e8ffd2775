#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/shape_convert.h"

#include <optional>

class OGRSpatialReference;

/// A shape layer's coordinate system to and from OGR's spatial reference and the .prj file.
namespace cartoview {

/// The system of a file with that extent and that reference, which may be null. Empty for a projection
/// other than transverse Mercator and Lambert's conformal conic.
[[nodiscard]] std::optional<ShapeSystem> ReadShapeSystem(const OGRSpatialReference* reference,
                                                         const Extent& extent);

/// The name of the reference's projection, as a .prj file gives it; empty when it names none.
[[nodiscard]] QString ProjectionName(const OGRSpatialReference& reference);

/// Builds the reference anew from the system.
void UpdateParameter(const ShapeSystem& system, OGRSpatialReference& reference);

/// False, with any earlier .prj left as it was, for a failure or a file that is no shapefile.
[[nodiscard]] bool WriteProjectionFile(const QString& layerPath, const OGRSpatialReference& reference);

} // namespace cartoview
