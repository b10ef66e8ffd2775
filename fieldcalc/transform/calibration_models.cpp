#include "fieldcalc/transform/calibration_models.h"

#include "fieldcalc/transform/common_points.h"
#include "geodesy/solvers.h"
#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace fieldcalc {
namespace {

void SolveHorizontal(const std::vector<geodesy::PlanePair>& pairs, CalibrationModels& models)
{
    if (pairs.empty()) {
        return;
    }
    if (pairs.size() == 1) {
        const auto [source, target] = pairs.front();
        models.horizontal = HorizontalModel::Shift;
        models.shift.north = target.north - source.north;
        models.shift.east = target.east - source.east;
    } else if (const auto four = geodesy::FitFourParameters(pairs)) {
        models.horizontal = HorizontalModel::FourParameters;
        models.four = *four;
    } else {
        models.degenerate = true;
    }
}

std::optional<geodesy::HeightSurface> FitSurface(const std::vector<geodesy::HeightSample>& anomalies)
{
    std::vector<geodesy::CartesianPoint> footprints(anomalies.size());
    std::ranges::transform(anomalies, footprints.begin(), [](const geodesy::HeightSample& sample) {
        return geodesy::CartesianPoint{sample.position.north, sample.position.east};
    });
    if (LieOnOneLine(footprints)) {
        return std::nullopt;
    }
    return geodesy::FitHeightSurface(anomalies, HeightFitShape(anomalies.size()));
}

void SolveVertical(const std::vector<geodesy::HeightSample>& anomalies, std::size_t mostForConstant,
                   CalibrationModels& models)
{
    if (anomalies.size() <= mostForConstant) {
        if (const auto mean = geodesy::FitHeightSurface(anomalies, geodesy::SurfaceShape::Constant)) {
            models.vertical = VerticalModel::Constant;
            models.shift.height -= mean->coefficients[0];
        }
    } else if (const auto surface = FitSurface(anomalies)) {
        models.vertical = VerticalModel::Surface;
        models.anomaly = *surface;
    } else {
        models.degenerate = true;
    }
}

} // namespace

std::optional<CalibrationPoint> ProjectControlPoint(const ControlPoint& point, const ControlNumbers& numbers,
                                                    CGeodeticEngine& engine, int projectionType)
{
    // An angle that is none is no position, and so lies beyond no zone.
    const auto degrees = [](double dms) {
        return FiledDmsToDegrees(dms).value_or(std::numeric_limits<double>::quiet_NaN());
    };
    const auto projected = engine.ProjectForward(projectionType, degrees(numbers.measured.latitude),
                                                 degrees(numbers.measured.longitude));
    if (!projected) {
        return std::nullopt;
    }
    return CalibrationPoint{*projected, numbers.measured.height, numbers.known, point.UsesHorizontal(),
                            point.UsesVertical()};
}

geodesy::PlanePoint CalibrationModels::Apply(const CalibrationPoint& point) const
{
    const geodesy::NorthEast position = four.Apply(point.projected);
    return {position.north + shift.north, position.east + shift.east,
            point.gpsHeight + shift.height - anomaly.ValueAt({point.known.north, point.known.east})};
}

CalibrationModels SolveCalibration(const std::vector<CalibrationPoint>& points, std::size_t mostForConstant)
{
    std::vector<geodesy::PlanePair> pairs;
    std::vector<geodesy::HeightSample> anomalies;
    for (const CalibrationPoint& point : points) {
        const geodesy::NorthEast known{point.known.north, point.known.east};
        if (point.useHorizontal) {
            pairs.push_back({point.projected, known});
        }
        if (point.useVertical) {
            anomalies.push_back({known, point.gpsHeight - point.known.height});
        }
    }
    CalibrationModels models;
    SolveHorizontal(pairs, models);
    SolveVertical(anomalies, mostForConstant, models);
    return models;
}

double RoundedAsPrinted(double value, int decimals)
{
    const double rounded = platform::ParseNumber(platform::FixedText(value, decimals)).value_or(value);
    return rounded == 0 ? 0 : rounded;
}

} // namespace fieldcalc
