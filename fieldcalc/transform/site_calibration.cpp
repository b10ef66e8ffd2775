#include "fieldcalc/transform/site_calibration.h"

#include "platform/format.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {
namespace {

constexpr double planeLimit = 0.1;
constexpr double heightLimit = 0.15;
constexpr int residualDecimals = 3;

QString ResidualText(double residual)
{
    return platform::FixedText(RoundedAsPrinted(residual, residualDecimals), residualDecimals);
}

void SetResiduals(ControlPoint& point, geodesy::PlanePoint known, geodesy::PlanePoint computed,
                  const CalibrationModels& models)
{
    const double distance = std::hypot(computed.north - known.north, computed.east - known.east);
    const bool fitted = models.vertical == VerticalModel::Surface;
    const double rise =
        (fitted ? RoundedAsPrinted(computed.height, residualDecimals) : computed.height) - known.height;
    point.horizontalResidual = ResidualText(models.horizontal == HorizontalModel::None ? 0 : distance);
    point.verticalResidual = ResidualText(models.vertical == VerticalModel::None ? 0 : rise);
}

/// A missing residual is beyond every limit.
bool Exceeds(const QString& residual, double limit)
{
    const std::optional<double> value = platform::ParseNumber(residual);
    return !value || std::abs(*value) > limit;
}

/// The numbers, counted from 1, of the places below `count` for which the test holds.
template <typename Test>
QStringList NumbersWhere(std::size_t count, const Test& test)
{
    QStringList numbers;
    for (std::size_t index = 0; index < count; ++index) {
        if (test(index)) {
            numbers.append(QString::number(index + 1));
        }
    }
    return numbers;
}

} // namespace

QStringList SiteCalibration::UnprojectedNumbers() const
{
    return NumbersWhere(computed.size(),
                        [this](std::size_t index) { return !computed[index] && points[index].Numbers(); });
}

QStringList SiteCalibration::NonNumericNumbers() const
{
    return NumbersWhere(points.size(), [this](std::size_t index) { return !points[index].Numbers(); });
}

QString SiteCalibration::LimitWarnings() const
{
    QString plane;
    QString height;
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (Exceeds(points[index].horizontalResidual, planeLimit)) {
            plane += platform::Format("第 {} 点水平精读因子超限\n", index + 1);
        }
        if (Exceeds(points[index].verticalResidual, heightLimit)) {
            height += platform::Format("第 {} 点高程精度因子超限\n", index + 1);
        }
    }
    return plane + height;
}

SiteCalibration CalibrateSite(std::vector<ControlPoint> points, const CalibrationSettings& settings)
{
    CalibrationParameter parameter;
    parameter.projection.centralMeridian = settings.centralMeridian;
    CGeodeticEngine engine;
    engine.SetEllipsoid(parameter.semiMajorAxis, parameter.inverseFlattening);
    engine.SetProjection(parameter.projection);

    std::vector<std::optional<CalibrationPoint>> projected;
    std::vector<CalibrationPoint> usable;
    std::optional<double> beyondZone;
    for (const ControlPoint& point : points) {
        const std::optional<ControlNumbers> numbers = point.Numbers();
        if (!numbers) {
            projected.emplace_back();
        } else if (const auto& entry = projected.emplace_back(
                       ProjectControlPoint(point, *numbers, engine, GaussProjection))) {
            usable.push_back(*entry);
        } else if (!beyondZone) {
            beyondZone = engine.BeyondZone();
        }
    }
    const std::size_t mostForConstant = static_cast<std::size_t>(std::max(settings.planeFitIndex, 0)) + 2;
    parameter.models = SolveCalibration(usable, mostForConstant);

    std::vector<std::optional<geodesy::PlanePoint>> computed(points.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (const auto& entry = projected[index]) {
            SetResiduals(points[index], entry->known, computed[index].emplace(parameter.models.Apply(*entry)),
                         parameter.models);
        } else {
            points[index].horizontalResidual.clear();
            points[index].verticalResidual.clear();
        }
    }
    return {parameter, std::move(points), std::move(computed), beyondZone};
}

} // namespace fieldcalc
