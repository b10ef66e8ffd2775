#include "cartoview/layers/dxf/block.h"

#include "cartoview/layers/dxf/curves.h"
#include "geodesy/angles.h"

#include <cmath>

namespace cartoview {
namespace {

using dxf::Record;
using dxf::Swapped;

/// Makes the copy of a record for one insert.
class Placement {
public:
    Placement(const DxfInsertData& insert, const DxfVector& base)
        : base_(dxf::Flat(base)), position_(dxf::Flat(insert.position)), scale_(dxf::Flat(insert.scale)),
          degrees_(insert.rotationDegrees)
    {
        xAxis_.setPolar(1, geodesy::Radians(std::fmod(degrees_, 360)));
        yAxis_ = {-xAxis_.y, xAxis_.x};
    }

    Record operator()(const CMap_DXFPointData& point) const
    {
        return CMap_DXFPointData{Place(point.position)};
    }
    Record operator()(const CMap_DXFLineData& line) const { return CMap_DXFLineData{Place(line.vertices)}; }

    Record operator()(const CMap_DXFPlaneData& plane) const
    {
        return CMap_DXFPlaneData{Place(plane.vertices), plane.filled};
    }

    Record operator()(CMap_DXFTextData text) const
    {
        text.position = Place(text.position);
        text.rotationDegrees += degrees_;
        return text;
    }

    /// An ellipse whose axes end up askew becomes a line.
    Record operator()(const CMap_DXFEllipseData& ellipse) const
    {
        constexpr double tolerance = 1e-8;
        const CVector center = Place(ellipse.center);
        const double alongX = std::abs(ellipse.eastRadius * scale_.x);
        const double alongY = std::abs(ellipse.northRadius * scale_.y);
        if (alongX == alongY || std::abs(xAxis_.y) < tolerance) {
            return CMap_DXFEllipseData{center, alongX, alongY};
        }
        if (std::abs(xAxis_.x) < tolerance) {
            return CMap_DXFEllipseData{center, alongY, alongX};
        }
        const CMap_DXFArcData curve =
            alongX > alongY ? CMap_DXFArcData(alongY / alongX, xAxis_ * alongX, Swapped(center))
                            : CMap_DXFArcData(alongX / alongY, yAxis_ * alongY, Swapped(center));
        return CMap_DXFLineData{Swapped(curve.Sample(0, 2 * geodesy::pi))};
    }

private:
    [[nodiscard]] CVector Place(CVector surveyPoint) const
    {
        const CVector local = (Swapped(surveyPoint) - base_).scale(scale_);
        return Swapped(position_ + (xAxis_ * local.x + yAxis_ * local.y));
    }

    [[nodiscard]] std::vector<CVector> Place(std::vector<CVector> surveyPoints) const
    {
        for (CVector& point : surveyPoints) {
            point = Place(point);
        }
        return surveyPoints;
    }

    // In DXF axes.
    CVector base_;
    CVector position_;
    CVector scale_;
    CVector xAxis_;
    CVector yAxis_;
    double degrees_;
};

} // namespace

void CMap_DXFBlock::AddData(int color, Record record)
{
    std::vector<Template>& templates = templatesByKind_[record.index()];
    templates.push_back({color, std::move(record)});
}

void CMap_DXFBlock::Insert(const DxfInsertData& insert, const Receiver& receive) const
{
    const Placement placement(insert, Base());
    for (const std::vector<Template>& templates : templatesByKind_) {
        for (const Template& entry : templates) {
            if (!receive(entry.color, std::visit(placement, entry.record))) {
                return;
            }
        }
    }
}

} // namespace cartoview
