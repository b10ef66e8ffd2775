#include "fieldcalc/transform/calibration_models.h"

#include "geodesy/solvers.h"
#include "platform/numbers.h"

namespace fieldcalc {
namespace {

using platform::LeadingNumber;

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

void SolveVertical(const std::vector<geodesy::HeightSample>& anomalies, std::size_t mostForConstant,
                   CalibrationModels& models)
{
    if (anomalies.empty()) {
        return;
    }
    const bool constant = anomalies.size() <= mostForConstant;
    const auto surface = geodesy::FitHeightSurface(anomalies, constant ? geodesy::SurfaceShape::Constant
                                                                       : HeightFitShape(anomalies.size()));
    if (!surface) {
        models.degenerate = true;
    } else if (constant) {
        models.vertical = VerticalModel::Constant;
        models.shift.height -= surface->coefficients[0];
    } else {
        models.vertical = VerticalModel::Surface;
        models.anomaly = *surface;
    }
}

} // namespace

std::optional<CalibrationPoint> ProjectControlPoint(const ControlPoint& point, CGeodeticEngine& engine,
                                                    int projectionType)
{
    const auto projected = engine.ProjectForward(projectionType, DmsToDegrees(LeadingNumber(point.latitude)),
                                                 DmsToDegrees(LeadingNumber(point.longitude)));
    if (!projected) {
        return std::nullopt;
    }
    return CalibrationPoint{*projected, LeadingNumber(point.ellipsoidalHeight), point.Known(),
                            point.UsesHorizontal(), point.UsesVertical()};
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
