#include "fieldcalc/road/road_element.h"

#include "fieldcalc/road/element_geometry.h"
#include "geodesy/angles.h"

#include <cmath>

namespace fieldcalc {

bool CRoadElement::SetParameters(ElementKind newKind, double first, double second)
{
    constexpr double minLength = 1e-10;
    kind = newKind;
    if (kind == ElementKind::Point) {
        start.point = {.north = second, .east = first};
        return true;
    }
    length = first;
    if (kind == ElementKind::Straight) {
        start.azimuth = geodesy::Radians(second);
    } else if (kind == ElementKind::Arc) {
        startRadius = second;
    }
    return length > minLength;
}

bool CRoadElement::ComputeEnd()
{
    switch (kind) {
    case ElementKind::Point:
        end.point = start.point;
        endChainage = startChainage;
        return true;
    case ElementKind::Straight:
        shape = ShapeOf<CLineElement>(start, length);
        break;
    case ElementKind::Arc:
        shape = ShapeOf<CArcElement>(start, length, startRadius);
        endRadius = startRadius;
        break;
    case ElementKind::Spiral:
        shape = SpiralBetween(start, length, startRadius, endRadius);
        break;
    }
    if (!shape) {
        return false;
    }
    end = {shape->End().point, WrapAzimuth(shape->End().azimuth)};
    endChainage = startChainage + length;
    return std::isfinite(endChainage);
}

std::optional<Pose> CRoadElement::PointAt(Station station) const
{
    if (!shape) {
        return std::nullopt;
    }
    const Pose pose = shape->At(station.chainage - startChainage, station.offset);
    return kind == ElementKind::Straight ? pose : Pose{pose.point, WrapAzimuth(pose.azimuth)};
}

std::optional<Station> CRoadElement::Locate(geodesy::NorthEast point) const
{
    const std::optional<Foot> foot = shape ? shape->Locate(point) : std::nullopt;
    if (!foot) {
        return std::nullopt;
    }
    return Station{startChainage + foot->distance, foot->offset};
}

} // namespace fieldcalc
