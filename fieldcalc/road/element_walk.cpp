#include "fieldcalc/road/element_walk.h"

#include "geodesy/angles.h"
#include "platform/lines.h"

#include <cmath>
#include <utility>

namespace fieldcalc {
namespace {

ElementEntry ReadEntry(const ElementFileLine& line)
{
    switch (line.kind) {
    case ElementKind::Straight:
        return {.kind = line.kind, .length = line.first, .azimuth = line.second};
    case ElementKind::Arc:
        return {.kind = line.kind, .length = line.first, .radius = line.second};
    case ElementKind::Spiral:
        return {.kind = line.kind, .length = line.first, .parameter = line.second};
    case ElementKind::Point:
        break;
    }
    return {.kind = line.kind, .point = {.north = line.second, .east = line.first}};
}

/// The name, the start chainage and the entries.
RoadRecords ReadEntries(const QStringList& lines)
{
    RoadRecords road;
    std::optional<double> restartChainage;
    for (const QString& line : lines) {
        const std::optional<ElementFileLine> read = ReadElementFileLine(line);
        if (!read) {
            continue; // the check has refused the file
        }
        switch (read->key) {
        case RoadLineKey::StartChainage:
            road.startChainage = read->first;
            restartChainage = road.startChainage;
            break;
        case RoadLineKey::RoadName:
            road.name = platform::Fields(line + "\r\n").Text(1);
            break;
        case RoadLineKey::Element:
            road.elements.push_back(ReadEntry(*read));
            road.elements.back().restartChainage = std::exchange(restartChainage, std::nullopt);
            break;
        case RoadLineKey::Other:
            break;
        }
    }
    return road;
}

/// The radius at the other end of a spiral that meets an arc; 0 for a spiral that runs out straight.
double FarRadius(const ElementEntry& spiral, double arcRadius)
{
    constexpr double minOmittedLength = 0.01; // less is only the rounding of the stored parameter
    const double squaredParameter = spiral.parameter * spiral.parameter;
    const double omittedLength = squaredParameter / std::abs(arcRadius) - spiral.length;
    return omittedLength < minOmittedLength ? 0 : std::copysign(squaredParameter / omittedLength, arcRadius);
}

/// Adds a record for each entry, carrying the point, the azimuth and the chainage along.
class Walk {
public:
    explicit Walk(RoadRecords& road) : road_(road) {}

    [[nodiscard]] bool Run()
    {
        for (std::size_t i = 0; i < road_.elements.size(); ++i) {
            if (!Add(i) || !std::isfinite(chainage_)) {
                return false;
            }
        }
        return previous_.has_value();
    }

private:
    bool Add(std::size_t index)
    {
        const ElementEntry& entry = road_.elements[index];
        chainage_ = entry.restartChainage.value_or(chainage_);
        switch (entry.kind) {
        case ElementKind::Straight:
            return AddStraight(entry);
        case ElementKind::Arc:
            return AddArc(entry);
        case ElementKind::Spiral:
            return AddSpiral(entry, index == 0 ? 0 : ArcRadiusAt(index - 1), ArcRadiusAt(index + 1));
        case ElementKind::Point:
            break;
        }
        pose_.point = entry.point;
        return true;
    }

    bool AddStraight(const ElementEntry& entry)
    {
        constexpr double noAzimuth = 1e-6;
        const bool followsCurve = previous_ == ElementKind::Arc || previous_ == ElementKind::Spiral;
        if (!followsCurve || entry.azimuth >= noAzimuth) {
            pose_.azimuth = geodesy::Radians(entry.azimuth);
        }
        if (previous_ == ElementKind::Arc) {
            road_.curves.back().endsAtStraight = true;
        }
        const auto shape = ShapeOf<CLineElement>(pose_, entry.length);
        if (shape) {
            road_.straights.push_back({Advance(*shape, entry.kind)});
        }
        return shape.has_value();
    }

    bool AddArc(const ElementEntry& entry)
    {
        const bool startsAtStraight = previous_ == ElementKind::Straight;
        const auto shape = ShapeOf<CArcElement>(pose_, entry.length, entry.radius);
        if (shape) {
            road_.curves.push_back({Advance(*shape, entry.kind), entry.radius, startsAtStraight});
        }
        return shape.has_value();
    }

    /// The radii are those of the arcs on either side, or 0.
    bool AddSpiral(const ElementEntry& entry, double startRadius, double endRadius)
    {
        if (startRadius == 0 && endRadius == 0) {
            return false;
        }
        if (startRadius == 0) {
            startRadius = FarRadius(entry, endRadius);
        } else if (endRadius == 0) {
            endRadius = FarRadius(entry, startRadius);
        }
        const auto shape = SpiralBetween(pose_, entry.length, startRadius, endRadius);
        if (!shape) {
            return false;
        }
        const Stretch stretch = Advance(*shape, entry.kind);
        if (startRadius == 0 || (endRadius != 0 && std::abs(endRadius) < std::abs(startRadius))) {
            road_.spirals.push_back({stretch, SpiralKind::Entry, endRadius, startRadius});
        } else {
            road_.spirals.push_back({stretch, SpiralKind::Exit, startRadius, endRadius});
        }
        return true;
    }

    [[nodiscard]] double ArcRadiusAt(std::size_t index) const
    {
        return index < road_.elements.size() ? road_.elements[index].radius : 0;
    }

    Stretch Advance(const Segment& shape, ElementKind kind)
    {
        const Stretch stretch{shape, chainage_};
        pose_ = shape.End();
        chainage_ = stretch.EndChainage();
        road_.endChainage = chainage_;
        previous_ = kind;
        return stretch;
    }

    RoadRecords& road_;
    Pose pose_;
    double chainage_ = 0;
    std::optional<ElementKind> previous_; ///< points aside
};

} // namespace

bool IsRoadLine(const QString& line)
{
    const std::optional<ElementFileLine> read = ReadElementFileLine(line);
    return read && read->key != RoadLineKey::Other;
}

std::optional<RoadRecords> WalkElements(const QStringList& lines)
{
    RoadRecords road = ReadEntries(lines);
    if (!Walk(road).Run()) {
        return std::nullopt;
    }
    const auto addToLine = [&road](const auto& records) {
        for (const Stretch& record : records) {
            road.line.Add(record);
        }
    };
    addToLine(road.straights);
    addToLine(road.curves);
    addToLine(road.spirals);
    return road;
}

} // namespace fieldcalc
