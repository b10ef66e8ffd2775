#include "fieldcalc/road/element_geometry.h"

#include <cmath>

namespace fieldcalc {

std::optional<Pose> ElementGeometry::PointAt(double distance, double offset) const
{
    if (!shape_) {
        return std::nullopt;
    }
    const Pose pose = shape_->At(distance, offset);
    return Pose{pose.point, WrapAzimuth(pose.azimuth)};
}

std::optional<Foot> ElementGeometry::Locate(geodesy::NorthEast point) const
{
    return shape_ ? shape_->Locate(point) : std::nullopt;
}

bool ElementGeometry::SetShape(const std::optional<Segment>& shape)
{
    shape_ = shape;
    return shape_.has_value();
}

bool CLineElement::Set(Pose start, double length)
{
    return SetShape(Segment::Create(start, length, 0, 0));
}

bool CArcElement::Set(Pose start, double length, double radius)
{
    if (radius == 0) {
        return SetShape(std::nullopt);
    }
    return SetShape(Segment::Create(start, length, 1 / radius, 1 / radius));
}

bool CSpiralElement::Set(Pose start, double length, double radius, SpiralKind kind)
{
    constexpr double minRadius = 0.0001;
    if (std::abs(radius) < minRadius) {
        return SetShape(std::nullopt);
    }
    return SetShape(kind == SpiralKind::Entry ? Segment::Create(start, length, 0, 1 / radius)
                                              : Segment::Create(start, length, 1 / radius, 0));
}

bool CEggSpiralElement::Set(Pose start, double length, double startRadius, double endRadius)
{
    constexpr double minRadiusChange = 0.001;
    if (std::abs(startRadius - endRadius) < minRadiusChange || startRadius * endRadius <= 0) {
        return SetShape(std::nullopt);
    }
    return SetShape(Segment::Create(start, length, 1 / startRadius, 1 / endRadius));
}

std::optional<Segment> SpiralBetween(Pose start, double length, double startRadius, double endRadius)
{
    if (startRadius == 0) {
        return ShapeOf<CSpiralElement>(start, length, endRadius, SpiralKind::Entry);
    }
    if (endRadius == 0) {
        return ShapeOf<CSpiralElement>(start, length, startRadius, SpiralKind::Exit);
    }
    return ShapeOf<CEggSpiralElement>(start, length, startRadius, endRadius);
}

} // namespace fieldcalc
