#include "cartoview/layers/dxf/angular_dimension.h"

#include "cartoview/layers/dxf/curves.h"
#include "geodesy/angles.h"
#include "platform/format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cartoview::dxf {
namespace {

using geodesy::pi;

constexpr double negligible = 1e-6;

/// One of the two lines between which the angle is measured.
struct Leg {
    CVector start;
    CVector end;

    /// From 0 to below pi.
    [[nodiscard]] double Direction() const { return std::fmod(start.angleTo(end), pi); }
};

struct Sector {
    double start = 0;
    double end = 0;
};

/// Of the four sectors between two crossing lines, the one that holds the direction.
Sector SectorHolding(double direction, const Leg& first, const Leg& second)
{
    const double low = std::min(first.Direction(), second.Direction());
    const double high = std::max(first.Direction(), second.Direction());
    const std::array bounds{low, high, low + pi, high + pi, low + 2 * pi};
    const double within = direction < low ? direction + 2 * pi : direction;
    const auto* end = std::upper_bound(bounds.begin() + 1, bounds.end() - 1, within);
    return {*(end - 1), *end};
}

/// What joins a leg to the end of the arc that lies on its line, unless the leg reaches there itself.
std::optional<DxfLineData> ExtensionLine(const Leg& leg, CVector center, double radius, const Sector& sector)
{
    const auto deviation = [&leg](double angle) { return std::abs(std::sin(angle - leg.Direction())); };
    CVector outwards;
    outwards.setPolar(1, std::ranges::min(sector.start, sector.end, {}, deviation));

    const double startDistance = CVector::dotP(leg.start - center, outwards);
    const double endDistance = CVector::dotP(leg.end - center, outwards);
    const auto [nearer, farther] = std::minmax(startDistance, endDistance);
    if (radius >= nearer && radius <= farther) {
        return std::nullopt;
    }
    const CVector from = center + outwards * (radius < nearer ? nearer : std::max(farther, 0.0));
    const CVector to = center + outwards * radius;
    return DxfLineData{{from.x, from.y}, {to.x, to.y}};
}

QString AngleText(double radians)
{
    // Rounded to hundredths of a second first, or a right angle could come out as 89°59′59″.
    const long long seconds = std::llround(geodesy::Degrees(radians) * 3600 * 100) / 100;
    return platform::Format("{}°{}′{}″", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

DxfMTextData Label(const DxfDimensionData& dimension, double height, double sweep, double arcDirection)
{
    constexpr int middleCenter = 5;
    DxfMTextData label{.position = dimension.textMiddle,
                       .height = height,
                       .width = 0,
                       .attachment = middleCenter,
                       .style = dimension.style};
    if (dimension.text.isEmpty() || dimension.text == u"<>") {
        label.text = AngleText(sweep);
    } else if (dimension.text != u" ") {
        label.text = dimension.text;
    }
    const double acrossRadius = arcDirection <= pi ? arcDirection - pi / 2 : arcDirection + pi / 2;
    label.rotationRadians = geodesy::Radians(dimension.textRotationDegrees) + acrossRadius;
    return label;
}

} // namespace

std::optional<AngularDimension> BuildAngularDimension(const DxfDimensionData& dimension,
                                                      const DxfDimAngularData& data, double textHeight)
{
    const Leg first{Flat(data.firstStart), Flat(data.firstEnd)};
    const Leg second{Flat(dimension.definitionPoint), Flat(data.secondEnd)};
    const auto center = GetPointOfLineLine(first.start, first.end, second.start, second.end);
    if (!center) {
        return std::nullopt;
    }
    const CVector toArc = Flat(data.arcPoint) - *center;
    const double radius = toArc.magnitude();
    if (!std::isfinite(radius)) {
        return std::nullopt;
    }
    const Sector sector = SectorHolding(toArc.angle(), first, second);

    AngularDimension picture;
    picture.arc = {{center->x, center->y}, {radius}, 1, sector.start, sector.end};
    for (const Leg& leg : {first, second}) {
        if (const auto line = ExtensionLine(leg, *center, radius, sector)) {
            picture.extensionLines.push_back(*line);
        }
    }
    picture.text = Label(dimension, textHeight, sector.end - sector.start, toArc.angle());
    return picture;
}

std::optional<CVector> GetPointOfLineLine(CVector a1, CVector a2, CVector b1, CVector b2)
{
    const auto cross = [](CVector u, CVector v) { return u.x * v.y - u.y * v.x; };
    const double determinant = cross(a2 - a1, b2 - b1);
    if (std::abs(determinant) <= negligible) {
        return std::nullopt;
    }
    return a1.lerp(a2, cross(b2 - b1, a1 - b1) / determinant);
}

} // namespace cartoview::dxf
