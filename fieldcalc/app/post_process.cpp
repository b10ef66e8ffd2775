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

using geodesy::NorthEast;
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

/// Where an offset record's point lies from its antenna.
struct Offset {
    double distance = 0;  ///< metres
    double direction = 0; ///< dd.mmss, from north or from the direction of the reference point
    double rise = 0;      ///< metres
    std::optional<NorthEast> reference{};
};

/// A number of an RTK line: empty when the field holds more than a number, 0 when it is empty.
std::optional<double> NumberIn(const Fields& fields, RtkField field)
{
    return platform::ParseFieldNumber(fields.Text(field));
}

/// Or the fault for which the line gives no point.
std::variant<Offset, LineFault> OffsetOf(const Fields& fields)
{
    const bool fromReference = fields.Text(OffsetKind) == offsetFromReference;
    if (!fromReference && fields.Text(OffsetKind) != offsetFromNorth) {
        return LineFault::NotAPoint;
    }
    const std::optional<double> distance = NumberIn(fields, OffsetDistance);
    const std::optional<double> direction = NumberIn(fields, OffsetDirection);
    const std::optional<double> rise = NumberIn(fields, OffsetRise);
    const std::optional<double> north = fromReference ? NumberIn(fields, ReferenceNorth) : 0.0;
    const std::optional<double> east = fromReference ? NumberIn(fields, ReferenceEast) : 0.0;
    if (!distance || !direction || !rise || !north || !east) {
        return LineFault::BadNumber;
    }
    if (!FiledDmsToDegrees(*direction)) {
        return LineFault::BadDms;
    }
    Offset offset{.distance = *distance, .direction = *direction, .rise = *rise};
    if (fromReference) {
        offset.reference = NorthEast{*north, *east};
    }
    return offset;
}

PlanePoint OffsetPoint(PlanePoint antenna, const Offset& offset)
{
    double azimuth = DmsToRadians(offset.direction);
    if (offset.reference) {
        azimuth += std::atan2(offset.reference->east - antenna.east, offset.reference->north - antenna.north);
    }
    return Sum(antenna,
               {offset.distance * std::cos(azimuth), offset.distance * std::sin(azimuth), offset.rise});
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
            const std::variant<Offset, LineFault> offset = OffsetOf(fields);
            if (const auto* fault = std::get_if<LineFault>(&offset)) {
                return *fault;
            }
            point = OffsetPoint(std::get<PlanePoint>(point), std::get<Offset>(offset));
        }
        const bool averaged = fields.Text(RecordType) == averagedRecord;
        if (averaged && fields.Text(GroupMember) == fields.Text(GroupSize) && !group_.empty()) {
            point = TakeGroupMean(); // the closing line is not part of it
        }
        if (const auto* fault = std::get_if<LineFault>(&point)) {
            return *fault;
        }
        return Keep(std::get<PlanePoint>(point), fields);
    }

    [[nodiscard]] bool HasWritten() const { return hasWritten_; }

private:
    /// A member of a group keeps its point without its antenna height: the group's mean is written with
    /// the closing line's. A line whose antenna height is no number writes nothing.
    std::optional<LineFault> Keep(PlanePoint point, const Fields& fields)
    {
        const bool averaged = fields.Text(RecordType) == averagedRecord;
        if (averaged && fields.Text(GroupMember) != fields.Text(GroupSize)) {
            group_.push_back(point);
            return std::nullopt;
        }
        const std::optional<double> antennaHeight = NumberIn(fields, AntennaHeight);
        if (!antennaHeight) {
            return LineFault::BadNumber;
        }
        Write(point, *antennaHeight, fields);
        return std::nullopt;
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

    void Write(PlanePoint point, double antennaHeight, const Fields& fields)
    {
        result_.WriteLine(platform::Format("{},{:.4f},{:.4f},{:.3f},{}", fields.Text(Name), point.north,
                                           point.east, point.height - antennaHeight, fields.Text(Code)));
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
