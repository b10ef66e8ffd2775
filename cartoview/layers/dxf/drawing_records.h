#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/vector.h"

#include <QString>

#include <variant>
#include <vector>

/// What the entities of a drawing are reduced to. These are in survey axes: x north, y east.
namespace cartoview {

struct CMap_DXFPointData {
    CVector position;
};

struct CMap_DXFLineData {
    std::vector<CVector> vertices;
};

/// A ring, closed whether or not the last vertex repeats the first.
struct CMap_DXFPlaneData {
    std::vector<CVector> vertices;
    bool filled = false;

    /// Square metres.
    [[nodiscard]] double GetPlaneArea() const;
};

struct CMap_DXFTextData {
    CVector position;
    QString text;
    Qt::Alignment alignment; ///< the side or corner of the text that lies at the position
    double height = 0;
    double rotationDegrees = 0; ///< counter-clockwise
};

/// A circle, or an ellipse whose axes run east and north.
struct CMap_DXFEllipseData {
    CVector center;
    double eastRadius = 0;
    double northRadius = 0;
};

namespace dxf {

using Record = std::variant<CMap_DXFPointData, CMap_DXFLineData, CMap_DXFPlaneData, CMap_DXFTextData,
                            CMap_DXFEllipseData>;

/// False when any of its numbers is infinite or NaN.
[[nodiscard]] bool IsFinite(const Record& record);

/// About the bytes of memory that it takes.
[[nodiscard]] qint64 SizeOf(const Record& record);

/// The box of its points in survey axes; a text counts only by its position.
[[nodiscard]] Extent ExtentOf(const Record& record);

/// From DXF axes to survey axes, and back.
[[nodiscard]] inline CVector Swapped(CVector point)
{
    return {point.y, point.x};
}
[[nodiscard]] std::vector<CVector> Swapped(std::vector<CVector> points);

} // namespace dxf
} // namespace cartoview
