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

struct ExtentMeasure {
    Extent operator()(const CVector& pair) const { return {pair.x, pair.y, pair.x, pair.y}; }
    Extent operator()(const CMap_DXFPointData& point) const { return (*this)(point.position); }
    Extent operator()(const CMap_DXFLineData& line) const { return (*this)(line.vertices); }
    Extent operator()(const CMap_DXFPlaneData& plane) const { return (*this)(plane.vertices); }
    Extent operator()(const CMap_DXFTextData& text) const { return (*this)(text.position); }

    Extent operator()(const CMap_DXFEllipseData& ellipse) const
    {
        const CVector& centre = ellipse.center;
        const double north = std::abs(ellipse.northRadius);
        const double east = std::abs(ellipse.eastRadius);
        return {centre.x - north, centre.y - east, centre.x + north, centre.y + east};
    }

    Extent operator()(const std::vector<CVector>& points) const
    {
        Extent extent;
        for (const CVector& point : points) {
            extent.Add(point.x, point.y);
        }
        return extent;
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

Extent dxf::ExtentOf(const Record& record)
{
    return std::visit(ExtentMeasure{}, record);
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
