#include "fieldcalc/app/post_process.h"

#include "fieldcalc/app/field_lines.h"
#include "fieldcalc/transform/calibration_models.h"
#include "fieldcalc/transform/height_fit_calc.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <cmath>
#include <utility>
#include <variant>

namespace fieldcalc {
namespace {

using geodesy::PlanePoint;
using platform::Fields;
using Outcome = PostProcessResult::Outcome;

/// The fields of an RTK line. Those after the record type depend on it.
enum RtkField {
    Name = 0,
    Latitude = 1,
    Longitude = 2,
    Height = 3,
    Code = 4,
    AntennaHeight = 5,
    RecordType = 10,

    OffsetKind = 11,
    OffsetDistance = 12,
    OffsetDirection = 13,
    OffsetRise = 14,
    ReferenceNorth = 15,
    ReferenceEast = 16,

    GroupMember = 11,
    GroupSize = 12,
};

constexpr QStringView offsetRecord = u"2";
constexpr QStringView averagedRecord = u"3";
constexpr QStringView offsetFromNorth = u"0";
constexpr QStringView offsetFromReference = u"1";

PlanePoint Sum(PlanePoint first, PlanePoint second)
{
    return {first.north + second.north, first.east + second.east, first.height + second.height};
}

/// Projects the control points as the job's chain will project the measured ones. Refused when one that
/// is in use holds a text that is no number or cannot be projected: a point beyond the reach of a
/// Gauss-Krüger projection says how far it lies, which happens when the job's central meridian was never
/// set.
std::variant<CalibrationModels, PostProcessResult>
CalibrateFromLibrary(const std::vector<ControlPoint>& library, const JobParameter& job)
{
    constexpr int decimals = 4;
    CGeodeticEngine engine;
    engine.SetEllipsoid(job.szdDa, job.szdDf);
    engine.SetProjection(ProjectionOf(job));

    std::vector<CalibrationPoint> points;
    for (const ControlPoint& entry : library) {
        const bool used = entry.UsesHorizontal() || entry.UsesVertical();
        const std::optional<ControlNumbers> numbers = entry.Numbers();
        if (!numbers) {
            if (used) {
                return PostProcessResult{.outcome = Outcome::ControlPointNotNumeric};
            }
            continue;
        }
        std::optional<CalibrationPoint> point = ProjectControlPoint(entry, *numbers, engine, job.nTouYin);
        if (point) {
            point->projected = {RoundedAsPrinted(point->projected.north, decimals),
                                RoundedAsPrinted(point->projected.east, decimals)};
            points.push_back(*point);
        } else if (const std::optional<double> distance = engine.BeyondZone()) {
            if (used) {
                return PostProcessResult{.outcome = Outcome::BeyondZone, .zoneDistance = *distance};
            }
        } else if (used) {
            return PostProcessResult{.outcome = Outcome::ControlPointRefused};
        }
    }
    return SolveCalibration(points);
}

/// Four parameters and a surface take the place of the job's own. The calibration's shifts are not in it.
JobParameter CalibratedJob(JobParameter job, const CalibrationModels& models)
{
    job.nSevenPar = 0;
    if (models.horizontal == HorizontalModel::FourParameters) {
        if (!UsesSecondFourParameters(job)) {
            job.szdCk2 = 0; // or it would be switched on with the first set
        }
        job.nDifang = 1;
        StoreFourParameters(models.four, job);
    }
    if (models.vertical == VerticalModel::Surface) {
        job.nUseNihe = 1;
        StoreHeightFit({.coefficients = models.anomaly.coefficients, .planeOrigin = models.anomaly.origin},
                       job);
    }
    return job;
}

/// The fault for which the line gives no point, if it gives none.
std::optional<LineFault> OffsetFault(const Fields& fields)
{
    if (fields.Text(OffsetKind) != offsetFromReference && fields.Text(OffsetKind) != offsetFromNorth) {
        return LineFault::NotAPoint;
    }
    if (!FiledDmsToDegrees(fields.Number(OffsetDirection))) {
        return LineFault::BadDms;
    }
    return std::nullopt;
}

PlanePoint OffsetPoint(PlanePoint antenna, const Fields& fields)
{
    double azimuth = DmsToRadians(fields.Number(OffsetDirection));
    if (fields.Text(OffsetKind) == offsetFromReference) {
        azimuth += std::atan2(fields.Number(ReferenceEast) - antenna.east,
                              fields.Number(ReferenceNorth) - antenna.north);
    }
    const double distance = fields.Number(OffsetDistance);
    return Sum(antenna,
               {distance * std::cos(azimuth), distance * std::sin(azimuth), fields.Number(OffsetRise)});
}

/// Takes the lines of an RTK file in their order and writes the points that they give.
class RtkConverter {
public:
    RtkConverter(const JobParameter& job, const CalibrationModels& models, platform::OutputFile& result)
        : job_(CalibratedJob(job, models)), shift_(models.shift), result_(result),
          reader_(GeodeticPointFormat(), CoordinateType::Geodetic)
    {
    }

    /// Why the line is no usable point, if it is none.
    [[nodiscard]] std::optional<LineFault> Convert(QByteArrayView line, const Fields& fields)
    {
        std::variant<PlanePoint, LineFault> point = Transform(line);
        if (std::holds_alternative<PlanePoint>(point) && fields.Text(RecordType) == offsetRecord) {
            if (const std::optional<LineFault> fault = OffsetFault(fields)) {
                return fault;
            }
            point = OffsetPoint(std::get<PlanePoint>(point), fields);
        }
        const bool averaged = fields.Text(RecordType) == averagedRecord;
        if (averaged && fields.Text(GroupMember) == fields.Text(GroupSize) && !group_.empty()) {
            point = TakeGroupMean(); // the closing line is not part of it
        }
        if (const auto* fault = std::get_if<LineFault>(&point)) {
            return *fault;
        }
        Keep(std::get<PlanePoint>(point), fields);
        return std::nullopt;
    }

    [[nodiscard]] bool HasWritten() const { return hasWritten_; }

private:
    void Keep(PlanePoint point, const Fields& fields)
    {
        const bool averaged = fields.Text(RecordType) == averagedRecord;
        if (averaged && fields.Text(GroupMember) != fields.Text(GroupSize)) {
            group_.push_back(point);
        } else {
            Write(point, fields);
        }
    }

    std::variant<PlanePoint, LineFault> Transform(QByteArrayView line)
    {
        const std::optional<Coordinates> given = reader_.Read(line);
        if (!given) {
            return reader_.Fault();
        }
        const auto& [latitude, longitude, height] = *given;
        const auto point =
            engine_.TransformForward(DmsToDegrees(latitude), DmsToDegrees(longitude), height, job_);
        if (!point) {
            return engine_.BeyondZone() ? LineFault::BeyondZone : LineFault::NotAPoint;
        }
        return Sum(*point, shift_);
    }

    PlanePoint TakeGroupMean()
    {
        const auto count = static_cast<double>(group_.size());
        PlanePoint sum;
        for (const PlanePoint member : std::exchange(group_, {})) {
            sum = Sum(sum, member);
        }
        return {sum.north / count, sum.east / count, sum.height / count};
    }

    void Write(PlanePoint point, const Fields& fields)
    {
        result_.WriteLine(platform::Format("{},{:.4f},{:.4f},{:.3f},{}", fields.Text(Name), point.north,
                                           point.east, point.height - fields.Number(AntennaHeight),
                                           fields.Text(Code)));
        hasWritten_ = true;
    }

    JobParameter job_;
    PlanePoint shift_;
    platform::OutputFile& result_;
    CGeodeticEngine engine_;
    RecordReader reader_;
    std::vector<PlanePoint> group_;
    bool hasWritten_ = false;
};

PostProcessResult ConvertFile(const JobParameter& job, const CalibrationModels& models,
                              const PostProcessFiles& files)
{
    platform::LineReader input(files.rtk);
    platform::OutputFile output(files.result);
    RtkConverter converter(job, models, output);
    PostProcessResult result;
    qint64 number = 0;
    while (const std::optional<QByteArrayView> bytes = input.Next()) {
        ++number;
        const QString line = platform::DecodeCp936(*bytes);
        if (line.trimmed().isEmpty() || line.startsWith(u"Rem ")) {
            continue;
        }
        if (const std::optional<LineFault> fault = converter.Convert(*bytes, Fields(line))) {
            result.skipped.Note(number, *fault);
        }
    }

    if (input.Failed()) {
        result.outcome = Outcome::RtkUnreadable;
    } else if (!converter.HasWritten()) {
        result.outcome = Outcome::NoPoints;
    } else if (!output.Commit()) {
        result.outcome = Outcome::NotWritten;
    }
    return result;
}

} // namespace

PostProcessResult PostProcess(const JobParameter& job, const PostProcessFiles& files)
{
    if (platform::IsSameFile(files.result, files.rtk) || platform::IsSameFile(files.result, files.library)) {
        return {Outcome::ResultIsInput};
    }
    const auto library = ReadControlPoints(files.library);
    if (!library) {
        return {Outcome::LibraryUnreadable};
    }
    const std::variant<CalibrationModels, PostProcessResult> calibration =
        CalibrateFromLibrary(*library, job);
    if (const auto* refusal = std::get_if<PostProcessResult>(&calibration)) {
        return *refusal;
    }
    const auto* models = std::get_if<CalibrationModels>(&calibration);
    if (models->degenerate) {
        return {Outcome::Degenerate};
    }
    return ConvertFile(job, *models, files);
}

} // namespace fieldcalc
