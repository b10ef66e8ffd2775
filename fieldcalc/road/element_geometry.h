#pragma once

#include "fieldcalc/road/segment.h"

#include <optional>

namespace fieldcalc {

/// The geometry of one element, as designers give it: by radii. Each kind has a `Set`, which replaces
/// the geometry and says whether the values make one. Without a geometry every answer is empty.
class ElementGeometry {
public:
    /// The azimuth is within 0..2 pi.
    [[nodiscard]] std::optional<Pose> PointAt(double distance, double offset = 0) const;
    [[nodiscard]] std::optional<Foot> Locate(geodesy::NorthEast point) const;

    [[nodiscard]] const std::optional<Segment>& Shape() const { return shape_; }

protected:
    bool SetShape(const std::optional<Segment>& shape);

private:
    std::optional<Segment> shape_;
};

class CLineElement : public ElementGeometry {
public:
    bool Set(Pose start, double length);
};

class CArcElement : public ElementGeometry {
public:
    /// Refuses radius 0.
    bool Set(Pose start, double length, double radius);
};

/// The curvature grows along an entry spiral and falls along an exit spiral.
enum class SpiralKind { Entry, Exit };

/// A clothoid between a straight and an arc.
class CSpiralElement : public ElementGeometry {
public:
    /// Refuses a radius below 0.1 mm.
    bool Set(Pose start, double length, double radius, SpiralKind kind);
};

/// A piece of a clothoid between two radii.
class CEggSpiralElement : public ElementGeometry {
public:
    /// Refuses radii that differ by less than 1 mm or do not turn the same way.
    bool Set(Pose start, double length, double startRadius, double endRadius);
};

/// The element of whichever kind has these radii, where 0 stands for a straight side. Empty without any.
[[nodiscard]] std::optional<Segment> SpiralBetween(Pose start, double length, double startRadius,
                                                   double endRadius);

/// The shape of an element of that kind, set up with these values.
template <typename Element, typename... Values>
[[nodiscard]] std::optional<Segment> ShapeOf(Pose start, Values... values)
{
    Element element;
    element.Set(start, values...);
    return element.Shape();
}

} // namespace fieldcalc
