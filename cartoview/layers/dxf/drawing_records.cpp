#include "cartoview/layers/dxf/drawing_records.h"

#include "cartoview/layers/ogr_geometry.h"

#include <algorithm>
#include <cmath>

namespace cartoview {
namespace {

struct FiniteCheck {
    bool operator()(const CVector& pair) const { return std::isfinite(pair.x) && std::isfinite(pair.y); }
    bool operator()(const CMap_DXFPointData& point) const { return (*this)(point.position); }
    bool operator()(const CMap_DXFLineData& line) const { return std::ranges::all_of(line.vertices, *this); }
    bool operator()(const CMap_DXFPlaneData& plane) const
    {
        return std::ranges::all_of(plane.vertices, *this);
    }

    bool operator()(const CMap_DXFTextData& text) const
    {
        return (*this)(text.position) && std::isfinite(text.height) && std::isfinite(text.rotationDegrees);
    }

    bool operator()(const CMap_DXFEllipseData& ellipse) const
    {
        return (*this)(ellipse.center) && std::isfinite(ellipse.eastRadius) &&
               std::isfinite(ellipse.northRadius);
    }
};

} // namespace

double CMap_DXFPlaneData::GetPlaneArea() const
{
    return MakeRing(vertices).get_Area();
}

bool dxf::IsFinite(const Record& record)
{
    return std::visit(FiniteCheck{}, record);
}

qint64 dxf::SizeOf(const Record& record)
{
    std::size_t vertexCount = 0;
    if (const auto* line = std::get_if<CMap_DXFLineData>(&record)) {
        vertexCount = line->vertices.size();
    } else if (const auto* plane = std::get_if<CMap_DXFPlaneData>(&record)) {
        vertexCount = plane->vertices.size();
    }
    const std::size_t bytes = sizeof(Record) + vertexCount * sizeof(CVector);
    return static_cast<qint64>(bytes);
}

std::vector<CVector> dxf::Swapped(std::vector<CVector> points)
{
    for (CVector& point : points) {
        point = Swapped(point);
    }
    return points;
}

} // namespace cartoview
