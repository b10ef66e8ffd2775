#include "fieldcalc/app/field_report.h"

#include "fieldcalc/app/field_report_text.h"
#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/engine/job_file.h"
#include "fieldcalc/transform/common_points.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <QFileInfo>

#include <array>
#include <variant>

namespace fieldcalc {
namespace {

using geodesy::CartesianPoint;
using geodesy::PlanePoint;

QString CommonPointPath(const QString& rtkPath)
{
    const QString path = platform::FolderOf(rtkPath) + "seven.par";
    return platform::FindIgnoringCase(path).value_or(path);
}

/// Empty when one of its numbers holds more than a number, such as "1.8x" or "abc". An empty one is 0.
std::optional<ReportCommonPoint> CommonPointOf(const platform::Fields& fields)
{
    enum Field { Name, Latitude, Longitude, Height, North, East, GridHeight };
    std::array<double, GridHeight + 1> numbers{};
    for (int field = Latitude; field <= GridHeight; ++field) {
        const std::optional<double> number = platform::ParseFieldNumber(fields.Text(field));
        if (!number) {
            return std::nullopt;
        }
        numbers.at(field) = *number;
    }
    return ReportCommonPoint{.name = fields.Text(Name),
                             .measured = {numbers[Latitude], numbers[Longitude], numbers[Height]},
                             .known = {numbers[North], numbers[East], numbers[GridHeight]}};
}

/// Every point of the file takes part in the solution, so one that is no point refuses the file.
std::variant<std::vector<ReportCommonPoint>, ConversionFault> ReadCommonPoints(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return ConversionFault::Unreadable;
    }
    std::vector<ReportCommonPoint> points;
    for (const QString& line : *lines) {
        if (line.isEmpty()) {
            continue;
        }
        std::optional<ReportCommonPoint> point = CommonPointOf(platform::Fields(line));
        if (!point) {
            return ConversionFault::Malformed;
        }
        points.push_back(std::move(*point));
    }
    return points;
}

/// Fills a report step by step. A step is false when one of its points is no position.
class ReportSolver {
public:
    explicit ReportSolver(FieldReport& report) : report_(report), job_(report.job)
    {
        job_.nTouYin = UtmProjection;
        job_.nSevenPar = 1;
        job_.nDifang = 0;
    }

    /// Also false when the common points do not determine the parameters.
    bool SolveDatumShift()
    {
        std::vector<SevenParamPoint> pairs;
        std::vector<CartesianPoint> sources;
        for (ReportCommonPoint& point : report_.commonPoints) {
            const auto wgs84 = DmsToCartesian(geodesy::Ellipsoid::Wgs84(), point.measured);
            const auto local = GridToLocalCartesian(point.known);
            if (!wgs84 || !local) {
                return false;
            }
            point.wgs84 = *wgs84;
            point.local = *local;
            pairs.push_back({*wgs84, *local});
            sources.push_back(*wgs84);
        }
        const auto seven = geodesy::FitSevenParameters(pairs);
        if (!seven || LieOnOneLine(sources)) {
            return false;
        }
        StoreSevenParameters(*seven, job_);
        return true;
    }

    bool TransformCommonPoints()
    {
        for (ReportCommonPoint& point : report_.commonPoints) {
            const auto transformed = ToGrid(point.measured);
            if (!transformed) {
                return false;
            }
            point.transformed = *transformed;
        }
        return true;
    }

    bool LocateBaseStation()
    {
        const auto local = GridToLocalCartesian({job_.szdBaseX, job_.szdBaseY, job_.szdBaseH});
        if (local) {
            report_.baseStation = SevenParametersOf(job_).Inverse(*local);
        }
        return local.has_value();
    }

    bool TransformSurvey(const std::vector<SurveyedPoint>& points)
    {
        for (const auto& [name, antenna, antennaHeight] : points) {
            const auto ground = ToGrid({antenna.latitude, antenna.longitude, antenna.height - antennaHeight});
            if (!ground) {
                return false;
            }
            report_.points.push_back({name, *ground});
        }
        return true;
    }

    /// After a false step: the distance from the central meridian of a point beyond the projection's reach.
    [[nodiscard]] std::optional<double> BeyondZone() const { return engine_.BeyondZone(); }

private:
    std::optional<CartesianPoint> GridToLocalCartesian(PlanePoint point)
    {
        engine_.SetEllipsoid(job_.szdDa, job_.szdDf);
        engine_.SetProjection(ProjectionOf(job_));
        const auto position = engine_.GaussInverse({point.north, point.east});
        if (!position) {
            return std::nullopt;
        }
        return geodesy::ToCartesian(engine_.GetEllipsoid(),
                                    {position->latitude, position->longitude, point.height});
    }

    /// Empty also for an angle of the files that is none.
    std::optional<PlanePoint> ToGrid(DmsPoint point)
    {
        const std::optional<double> latitude = FiledDmsToDegrees(point.latitude);
        const std::optional<double> longitude = FiledDmsToDegrees(point.longitude);
        if (!latitude || !longitude) {
            return std::nullopt;
        }
        return engine_.TransformForward(*latitude, *longitude, point.height, job_);
    }

    FieldReport& report_;
    JobParameter& job_;
    CGeodeticEngine engine_;
};

} // namespace

ConversionResult WriteFieldReport(const QString& rtkPath, const QString& iniPath, const QString& target)
{
    if (platform::IsSameFile(target, rtkPath) || platform::IsSameFile(target, iniPath)) {
        return {ConversionFault::OwnSource, target};
    }
    JobParameter job;
    if (!CJobFile::ReadJob(iniPath, job)) {
        return {ConversionFault::Unreadable, iniPath};
    }
    const std::optional<RtkSurvey> survey = ReadRtkSurvey(rtkPath);
    if (!survey) {
        return {ConversionFault::Unreadable, rtkPath};
    }
    if (survey->nonNumericLine || survey->nonNumericAntennaLine) {
        return {ConversionFault::Malformed, rtkPath};
    }
    const QString commonPointPath = CommonPointPath(rtkPath);
    auto commonPoints = ReadCommonPoints(commonPointPath);
    if (const auto* fault = std::get_if<ConversionFault>(&commonPoints)) {
        return {*fault, commonPointPath};
    }

    FieldReport report{.jobName = QFileInfo(rtkPath).completeBaseName(),
                       .remarks = survey->remarks,
                       .job = job,
                       .commonPoints = std::move(std::get<0>(commonPoints)),
                       .points = {}};
    ReportSolver solver(report);
    const auto refusal = [&solver](const QString& path) -> ConversionResult {
        if (const std::optional<double> distance = solver.BeyondZone()) {
            return {.fault = ConversionFault::BeyondZone, .path = path, .zoneDistance = *distance};
        }
        return {ConversionFault::Malformed, path};
    };
    if (!solver.SolveDatumShift() || !solver.TransformCommonPoints()) {
        return refusal(commonPointPath);
    }
    if (!solver.LocateBaseStation()) {
        return refusal(iniPath);
    }
    if (!solver.TransformSurvey(survey->points)) {
        return refusal(rtkPath);
    }
    return ConversionResult::OfWriting(platform::WriteLines(target, FieldReportLines(report)), target);
}

} // namespace fieldcalc
