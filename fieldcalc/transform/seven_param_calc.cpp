#include "fieldcalc/transform/seven_param_calc.h"

#include "fieldcalc/engine/ellipsoid_entry.h"
#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/matrix.h"
#include "geodesy/cartesian.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

#include <algorithm>

namespace fieldcalc {
namespace {

using geodesy::CartesianPoint;
using geodesy::LatLon;

enum Cell { SourceB, SourceL, SourceH, TargetB, TargetL, TargetH, Residual };

constexpr char caption[] = "七参数计算:";

DmsPoint DmsPointAt(const CommonPoint& point, Cell first)
{
    return {point.Number(first), point.Number(first + 1), point.Number(first + 2)};
}

bool SideOnOneLine(const std::vector<SevenParamPoint>& pairs, CartesianPoint SevenParamPoint::*side)
{
    std::vector<CartesianPoint> positions(pairs.size());
    std::ranges::transform(pairs, positions.begin(), side);
    return LieOnOneLine(positions);
}

std::optional<geodesy::SevenParameters> Fit(const std::vector<SevenParamPoint>& pairs)
{
    if (pairs.empty()) {
        platform::ShowInformation("至少一个公共点方可计算七参数!", caption);
        return std::nullopt;
    }
    // Coincident targets, as when none were typed, would be met exactly by a scale of -1.
    if (SideOnOneLine(pairs, &SevenParamPoint::source) || SideOnOneLine(pairs, &SevenParamPoint::target)) {
        ReportSingularMatrix();
        return std::nullopt;
    }
    CGeodeticEngine engine;
    engine.sevenParamPoints = pairs;
    return engine.SolveSevenParameters() ? std::optional(engine.GetSevenParameters()) : std::nullopt;
}

QStringList CellsWithResidual(const CommonPoint& point, std::optional<double> residual)
{
    QStringList cells = SevenParamFormat().Cells(
        {point.Number(SourceB), point.Number(SourceL), point.Number(SourceH), point.Number(TargetB),
         point.Number(TargetL), point.Number(TargetH), residual.value_or(0)});
    if (!residual) {
        cells[Residual].clear();
    }
    return cells;
}

} // namespace

std::size_t FirstPlaneTarget(const CommonPoints& points)
{
    const auto isPlane = [](const CommonPoint& point) { return IsBeyondPoles(point.Number(TargetB)); };
    return std::ranges::find_if(points, isPlane) - points.begin();
}

const CommonPointFormat& SevenParamFormat()
{
    static const CommonPointFormat format{"sev",
                                          {{"大地纬度B", 9, 15, true},
                                           {"大地经度L", 9, 15, true},
                                           {"大地高", 4, 10},
                                           {"大地纬度B", 9, 15},
                                           {"大地经度L", 9, 15},
                                           {"大地高", 4, 15},
                                           {"误差", 8, 10}}};
    return format;
}

SevenParamCalc::SevenParamCalc(const EllipsoidEntry& source, const EllipsoidEntry& target,
                               const JobParameter& job)
    : source_(source.semiMajorAxis, source.inverseFlattening), projectionType_(job.nTouYin)
{
    target_.SetEllipsoid(target.semiMajorAxis, target.inverseFlattening);
    target_.SetProjection(ProjectionOf(job));
    target_.SetSevenParameters(SevenParametersOf(job));
}

std::optional<CommonPointSolution<geodesy::SevenParameters>> SevenParamCalc::Solve(CommonPoints points)
{
    const std::size_t firstPlane = FirstPlaneTarget(points);
    std::vector<std::optional<SevenParamPoint>> pairs;
    std::vector<SevenParamPoint> checkedPairs;
    for (const CommonPoint& point : points) {
        const bool planeTarget = pairs.size() >= firstPlane;
        const std::optional<SevenParamPoint> pair = PairOf(point, planeTarget);
        if (point.checked) {
            if (!pair) {
                ReportBadPosition(caption, point.name, planeTarget ? target_.BeyondZone() : std::nullopt);
                return std::nullopt;
            }
            checkedPairs.push_back(*pair);
        }
        pairs.push_back(pair);
    }
    const std::optional<geodesy::SevenParameters> seven = Fit(checkedPairs);
    if (!seven) {
        return std::nullopt;
    }

    for (std::size_t i = 0; i < points.size(); ++i) {
        std::optional<double> residual;
        if (const std::optional<SevenParamPoint>& pair = pairs[i]) {
            residual = ChordLength(seven->Apply(pair->source), pair->target);
        }
        points[i].cells = CellsWithResidual(points[i], residual);
    }
    return {{*seven, std::move(points)}};
}

std::optional<CommonPoints> SevenParamCalc::WithGeodeticTargets(CommonPoints points)
{
    constexpr int decimals = 12;
    for (CommonPoint& point : std::span(points).subspan(FirstPlaneTarget(points))) {
        // All or none: a plane row left behind would make the converted rows after it count as plane.
        const std::optional<LatLon> position = Unproject(point);
        if (!position) {
            ReportBadPosition(caption, point.name, target_.BeyondZone());
            return std::nullopt;
        }
        point.cells[TargetB] = platform::FixedText(RadiansToDms(position->latitude), decimals);
        point.cells[TargetL] = platform::FixedText(RadiansToDms(position->longitude), decimals);
    }
    for (CommonPoint& point : points) {
        point.cells[SourceB] = platform::FixedText(point.Number(SourceB), decimals);
        point.cells[SourceL] = platform::FixedText(point.Number(SourceL), decimals);
    }
    return points;
}

std::optional<geodesy::GeodeticPoint> SevenParamCalc::Transform(DmsPoint point) const
{
    const std::optional<CartesianPoint> source = DmsToCartesian(source_, point);
    if (!source || !target_.GetEllipsoid().IsValid()) {
        ReportBadPosition(caption);
        return std::nullopt;
    }
    return target_.XyzToBlh(target_.ApplySevenParameters(*source));
}

std::optional<LatLon> SevenParamCalc::Unproject(const CommonPoint& point)
{
    return target_.ProjectInverse(projectionType_, {point.Number(TargetB), point.Number(TargetL)});
}

std::optional<CartesianPoint> SevenParamCalc::TargetOf(const CommonPoint& point, bool plane)
{
    if (!plane) {
        return DmsToCartesian(target_.GetEllipsoid(), DmsPointAt(point, TargetB));
    }
    const std::optional<LatLon> position = Unproject(point);
    if (!position) {
        return std::nullopt;
    }
    return geodesy::ToCartesian(target_.GetEllipsoid(),
                                {position->latitude, position->longitude, point.Number(TargetH)});
}

std::optional<SevenParamPoint> SevenParamCalc::PairOf(const CommonPoint& point, bool planeTarget)
{
    const std::optional<CartesianPoint> source = DmsToCartesian(source_, DmsPointAt(point, SourceB));
    const std::optional<CartesianPoint> target = TargetOf(point, planeTarget);
    return source && target ? std::optional(SevenParamPoint{*source, *target}) : std::nullopt;
}

} // namespace fieldcalc
