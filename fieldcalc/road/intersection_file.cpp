#include "fieldcalc/road/intersection_file.h"

#include "fieldcalc/road/element_geometry.h"
#include "fieldcalc/road/road_files.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace fieldcalc {
namespace {

using platform::Format;

/// A design whose rounded values make neighbours overlap by less than this is taken as meant to touch.
constexpr double maxOverlap = 0.01;

/// How a spiral displaces its arc.
struct Transition {
    double length = 0;
    double shift = 0;         ///< p: of the arc, away from the tangent
    double tangentOffset = 0; ///< q: from the spiral's start to abreast of the arc's centre
    double turn = 0;
};

Transition TransitionTo(double radius, double length)
{
    constexpr double minLength = 1e-8;
    if (length <= minLength) {
        return {};
    }
    const double turn = length / (2 * radius);
    // A spiral too tight to be computed overruns any deflection, and is refused for that.
    const Segment spiral = SpiralBetween({}, length, 0, radius).value_or(Segment());
    const geodesy::NorthEast end = spiral.End().point;
    return {length, end.east - radius * (1 - std::cos(turn)), end.north - radius * std::sin(turn), turn};
}

/// The curve at an intersection point.
struct Corner {
    double radius = 0; ///< negative for a left turn
    double arcLength = 0;
    Transition entry;
    Transition exit;
    double entryTangent = 0;
    double exitTangent = 0;
};

/// From the intersection point to where the curve leaves the straight on the side of `own`.
double CurveTangentLength(double radius, double deflection, const Transition& own, const Transition& other)
{
    const double asymmetry = deflection == 0 ? 0 : (other.shift - own.shift) / std::sin(deflection);
    return own.tangentOffset + (radius + own.shift) * std::tan(deflection / 2) + asymmetry;
}

Corner RoundCorner(geodesy::NorthEast from, const IntersectionPoint& at, geodesy::NorthEast to)
{
    const double turn = std::remainder(Azimuth(at.point, to) - Azimuth(from, at.point), 2 * geodesy::pi);
    const double deflection = std::abs(turn);
    const Transition entry = TransitionTo(at.radius, at.entryLength);
    const Transition exit = TransitionTo(at.radius, at.exitLength);
    return {.radius = turn > 0 ? at.radius : -at.radius,
            .arcLength = (deflection - entry.turn - exit.turn) * at.radius,
            .entry = entry,
            .exit = exit,
            .entryTangent = CurveTangentLength(at.radius, deflection, entry, exit),
            .exitTangent = CurveTangentLength(at.radius, deflection, exit, entry)};
}

void AppendCurve(QStringList& lines, const Corner& corner)
{
    constexpr double minArcLength = 0.001; // the spirals take their radius from an arc, so one must be there
    const auto appendSpiral = [&](double length) {
        if (length > 0) {
            lines.append(Format("CL,{:.6f},{:.8f},", length, std::sqrt(length * std::abs(corner.radius))));
        }
    };
    appendSpiral(corner.entry.length);
    lines.append(Format("CC,{:.6f},{:.6f},", std::max(corner.arcLength, minArcLength), corner.radius));
    appendSpiral(corner.exit.length);
}

/// Appends the elements, even those that do not fit, and says whether all did.
bool AppendElements(QStringList& lines, const std::vector<IntersectionPoint>& points)
{
    constexpr double minStraightLength = 1e-5;
    bool fits = true;
    double usedByLastCurve = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const geodesy::NorthEast from = points[i - 1].point;
        const bool isEnd = i + 1 == points.size();
        const bool hasCurve = !isEnd && HasCurve(points[i]);
        const Corner corner = hasCurve ? RoundCorner(from, points[i], points[i + 1].point) : Corner();

        double length = Distance(from, points[i].point) - corner.entryTangent - usedByLastCurve;
        fits = fits && std::isfinite(length) && length >= -maxOverlap && corner.arcLength >= -maxOverlap;
        if (!hasCurve && !isEnd && length < minStraightLength) {
            length = 0;
        }
        const double azimuth = geodesy::Degrees(WrapAzimuth(Azimuth(from, points[i].point)));
        lines.append(Format("R.,{:.6f},{:.8f},", length, azimuth));
        if (hasCurve) {
            AppendCurve(lines, corner);
        }
        usedByLastCurve = corner.exitTangent;
    }
    return fits;
}

/// Curve tables give the chainage of the first corner rather than that of the road's start.
double StartChainage(const IntersectionPoint& first, const IntersectionPoint& second)
{
    constexpr double noChainage = 1e-10;
    if (second.chainage < noChainage) {
        return first.chainage;
    }
    return second.chainage - Distance(first.point, second.point);
}

/// Fields 1 and on of a point's line; empty when one holds other text than a number or nothing.
template <int fieldCount, typename FieldText>
std::optional<std::array<double, fieldCount>> NumbersAfterName(FieldText fieldText)
{
    std::array<double, fieldCount> numbers{};
    for (int field = 1; field < fieldCount; ++field) {
        const std::optional<double> number = platform::ParseFieldNumber(fieldText(field));
        if (!number) {
            return std::nullopt;
        }
        numbers[field] = *number;
    }
    return numbers;
}

} // namespace

bool HasCurve(const IntersectionPoint& point)
{
    constexpr double minRadius = 1e-6;
    return point.radius > minRadius;
}

bool HasSpiralWithoutRadius(const IntersectionPoint& point)
{
    return (point.entryLength != 0 || point.exitLength != 0) && !HasCurve(point);
}

IntersectionConversion ConvertIntersectionLines(const QStringList& fileLines)
{
    constexpr std::size_t minPoints = 3;
    QStringList lines;
    std::vector<int> lineNumbers;
    for (qsizetype index = 0; index < fileLines.size(); ++index) {
        if (fileLines[index].size() >= shortestIntersectionLine) {
            lines.append(fileLines[index]);
            lineNumbers.push_back(static_cast<int>(index + 1));
        }
    }

    IntersectionConversion result;
    std::vector<int> pointLines;
    for (qsizetype index = roadHeaderLineCount; index < lines.size(); ++index) {
        if (std::optional<IntersectionPoint> point = ReadIntersectionPoint(lines[index])) {
            result.points.push_back(std::move(*point));
            pointLines.push_back(lineNumbers[index]);
        }
    }
    for (std::size_t i = 1; i + 1 < result.points.size(); ++i) {
        if (HasSpiralWithoutRadius(result.points[i])) {
            result.spiralWithoutRadiusLine = pointLines[i];
            return result;
        }
    }
    if (result.points.size() < minPoints) {
        return result;
    }
    const IntersectionPoint& first = result.points[0];
    result.elementLines = {lines[0],
                           Format("{},{:.4f}", startChainageKey, StartChainage(first, result.points[1])),
                           lines[2], Format("PT,{:.6f},{:.6f},", first.point.east, first.point.north)};
    result.fits = AppendElements(result.elementLines, result.points);
    return result;
}

QStringList ConvertUserRoadText(const QString& text)
{
    std::vector<QStringList> lines;
    for (const QString& line : UserRoadLines(text)) {
        if (QStringList fields = UserRoadFields(line); !fields.isEmpty()) {
            lines.push_back(std::move(fields));
        }
    }
    QStringList converted{intersectionFileHeader, "START CHAINAGE,0.0000", "RN,ABCD"};
    if (lines.empty()) {
        return converted;
    }
    double chainage = UserRoadStart(lines.front()).value_or(0);
    std::optional<geodesy::NorthEast> previous;
    for (const QStringList& fields : std::span(lines).subspan(1)) {
        const std::optional<IntersectionPoint> read = ReadUserRoadPoint(fields);
        if (!read) {
            continue; // the check has refused the file
        }
        const geodesy::NorthEast point = read->point;
        chainage += Distance(previous.value_or(point), point);
        previous = point;
        converted.append(Format("{},{:.4f},{:.4f},{:.4f},{:.4f},{:.4f},{:.4f}", read->name, point.north,
                                point.east, read->entryLength, read->radius, read->exitLength, chainage));
    }
    return converted;
}

std::optional<IntersectionPoint> ReadIntersectionPoint(const QString& line)
{
    enum Field { Name, North, East, EntryLength, Radius, ExitLength, Chainage, FieldCount };
    const platform::Fields fields(line);
    const auto numbers = NumbersAfterName<FieldCount>([&fields](int field) { return fields.Text(field); });
    if (!numbers || fields.Count() == 1) { // without a comma, the line was split by something else
        return std::nullopt;
    }
    if (QString(line).remove(u',').trimmed().isEmpty()) {
        return std::nullopt; // a row left blank in a spreadsheet, and no point at 0, 0
    }
    const auto& number = *numbers;
    return IntersectionPoint{.name = fields.Text(Name),
                             .point = {number[North], number[East]},
                             .entryLength = number[EntryLength],
                             .radius = number[Radius],
                             .exitLength = number[ExitLength],
                             .chainage = number[Chainage]};
}

std::optional<double> UserRoadStart(const QStringList& fields)
{
    return fields.isEmpty() ? std::nullopt : platform::ParseFieldNumber(fields.front());
}

std::optional<IntersectionPoint> ReadUserRoadPoint(const QStringList& fields)
{
    enum Field { Name, East, North, Radius, EntryLength, ExitLength, FieldCount };
    const auto numbers = NumbersAfterName<FieldCount>([&fields](int field) { return fields.value(field); });
    if (!numbers) {
        return std::nullopt;
    }
    const auto& number = *numbers;
    return IntersectionPoint{.name = fields.value(Name),
                             .point = {.north = number[North], .east = number[East]},
                             .entryLength = number[EntryLength],
                             .radius = number[Radius],
                             .exitLength = number[ExitLength]};
}

} // namespace fieldcalc
