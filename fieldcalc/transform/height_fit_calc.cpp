#include "fieldcalc/transform/height_fit_calc.h"

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/matrix.h"
#include "fieldcalc/transform/dms_point.h"
#include "platform/prompts.h"

namespace fieldcalc {
namespace {

enum Cell { First, Second, EllipsoidalHeight, LevelledHeight };

constexpr char caption[] = "拟合高程计算:";

CommonPointFormat FormatWith(const QString& first, const QString& second, int decimals, bool dms)
{
    return {"cse",
            {{first, decimals, 15, dms},
             {second, decimals, 15, dms},
             {"高程H", 4, 15},
             {"水准高", 4, 15},
             {"拟合值", 4, 10},
             {"异常值", 8, 10}}};
}

HeightFitPoint FitPointOf(FitPosition position, const CommonPoint& row)
{
    HeightFitPoint point{.ellipsoidalHeight = row.Number(EllipsoidalHeight),
                         .normalHeight = row.Number(LevelledHeight)};
    if (position == FitPosition::Plane) {
        point.x = row.Number(First);
        point.y = row.Number(Second);
    } else {
        point.latitude = row.Number(First);
        point.longitude = row.Number(Second);
    }
    return point;
}

/// Where the points lie in the surface's own two coordinates, in metres or nearly so.
std::vector<geodesy::CartesianPoint> Footprints(FitPosition position,
                                                const std::vector<HeightFitPoint>& points)
{
    constexpr double metresPerRadian = 6371000;
    std::vector<geodesy::CartesianPoint> footprints;
    for (const HeightFitPoint& point : points) {
        if (position == FitPosition::Plane) {
            footprints.push_back({point.x, point.y});
        } else {
            footprints.push_back({metresPerRadian * DmsToRadians(point.latitude),
                                  metresPerRadian * DmsToRadians(point.longitude)});
        }
    }
    return footprints;
}

} // namespace

const CommonPointFormat& HeightFitFormat(FitPosition position)
{
    static const CommonPointFormat plane = FormatWith("坐标X", "坐标Y", 4, false);
    static const CommonPointFormat geodetic = FormatWith("纬度B", "经度L", 10, true);
    return position == FitPosition::Plane ? plane : geodetic;
}

std::optional<HeightFit> FitHeights(FitPosition position, const std::vector<HeightFitPoint>& points)
{
    if (points.empty()) {
        platform::ShowInformation("至少一个公共点方可拟合高程!", caption);
        return std::nullopt;
    }
    if (LieOnOneLine(Footprints(position, points))) {
        ReportSingularMatrix();
        return std::nullopt;
    }
    CGeodeticEngine engine;
    engine.SetHeightFit({.type = static_cast<int>(position)});
    engine.heightFitPoints = points;
    const bool solved =
        position == FitPosition::Plane ? engine.SolveHeightFitXY() : engine.SolveHeightFitBL();
    return solved ? std::optional(engine.GetHeightFit()) : std::nullopt;
}

std::optional<CommonPointSolution<HeightFit>> CalculateHeightFit(FitPosition position, CommonPoints points)
{
    std::vector<HeightFitPoint> checked;
    for (const CommonPoint& point : points) {
        if (!point.checked) {
            continue;
        }
        // Both kinds of point are kept in *.cse files, which do not say what they hold.
        if (position == FitPosition::Geodetic && IsBeyondPoles(point.Number(First))) {
            ReportBadPosition(caption, point.name);
            return std::nullopt;
        }
        checked.push_back(FitPointOf(position, point));
    }
    const std::optional<HeightFit> fit = FitHeights(position, checked);
    if (!fit) {
        return std::nullopt;
    }

    for (CommonPoint& point : points) {
        const double height = point.Number(EllipsoidalHeight);
        const double anomaly = AnomalyAt(*fit, point.Number(First), point.Number(Second));
        point.cells =
            HeightFitFormat(position).Cells({point.Number(First), point.Number(Second), height,
                                             point.Number(LevelledHeight), height - anomaly, anomaly});
    }
    return {{*fit, std::move(points)}};
}

double AnomalyAt(const HeightFit& fit, double first, double second)
{
    CGeodeticEngine engine;
    engine.SetHeightFit(fit);
    return fit.type == geodeticHeightFit ? engine.HeightFitValueBL(first, second)
                                         : engine.HeightFitValueXY({first, second});
}

void StoreHeightFit(const HeightFit& fit, JobParameter& job)
{
    job.szA0 = fit.coefficients[0];
    job.szA1 = fit.coefficients[1];
    job.szA2 = fit.coefficients[2];
    job.szA3 = fit.coefficients[3];
    job.szA4 = fit.coefficients[4];
    job.szA5 = fit.coefficients[5];
    job.nNiheType = fit.type;
    if (fit.type == geodeticHeightFit) {
        job.szB0 = fit.geodeticOrigin.latitude;
        job.szL0 = fit.geodeticOrigin.longitude;
    } else {
        job.szX0 = fit.planeOrigin.north;
        job.szY0 = fit.planeOrigin.east;
    }
}

} // namespace fieldcalc
