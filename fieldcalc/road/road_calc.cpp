#include "fieldcalc/road/road_calc.h"

#include "fieldcalc/road/element_walk.h"
#include "fieldcalc/road/key_point_reports.h"
#include "fieldcalc/road/road_file_check.h"
#include "fieldcalc/road/road_files.h"
#include "fieldcalc/road/stake_files.h"
#include "fieldcalc/road/stake_table.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/output_file.h"

#include <cmath>
#include <functional>

namespace fieldcalc {
namespace {

QString StakeFilePath(const StakeRequest& request, const QString& roadPath)
{
    constexpr double noOffset = 1e-6;
    QString path =
        request.stakeFile.isEmpty() ? platform::WithExtension(roadPath, u"dat") : request.stakeFile;
    if (std::abs(request.layout.offset) <= noOffset) {
        return path;
    }
    return platform::Format("{}_{:.3f}.dat", PathStem(path), request.layout.offset);
}

} // namespace

RoadResult CRoadCalc::ConvertUserRoadFile(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::ReadFile(path);
    if (!bytes) {
        return {RoadFault::Unreadable, path};
    }
    const QString text = platform::DecodeCp936(*bytes);
    if (RoadResult checked = CheckRoadLines(RoadFileKind::UserRoad, UserRoadLines(text), path); !checked) {
        return checked;
    }
    return WriteDerivedFile(platform::WithExtension(path, u"ip"), ConvertUserRoadText(text), path);
}

RoadResult CRoadCalc::ConvertIntersections(const QString& path, QStringList& elementLines)
{
    intersections_.clear();
    elementLines.clear();
    if (platform::IsSameFile(platform::WithExtension(path, u"rod"), path)) {
        return {RoadFault::OwnSource, path};
    }
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return {RoadFault::Unreadable, path};
    }
    if (RoadResult checked = CheckRoadLines(RoadFileKind::Intersection, *lines, path); !checked) {
        return checked;
    }
    IntersectionConversion conversion = ConvertIntersectionLines(*lines);
    if (conversion.spiralWithoutRadiusLine) {
        return {RoadFault::SpiralWithoutRadius, path, *conversion.spiralWithoutRadiusLine};
    }
    if (!conversion.fits || conversion.elementLines.isEmpty()) {
        return {RoadFault::Computation};
    }
    intersections_ = std::move(conversion.points);
    elementLines = std::move(conversion.elementLines);
    return {};
}

RoadResult CRoadCalc::ConvertIntersectionFile(const QString& path)
{
    QStringList lines;
    RoadResult converted = ConvertIntersections(path, lines);
    return converted ? WriteDerivedFile(platform::WithExtension(path, u"rod"), lines, path) : converted;
}

RoadResult CRoadCalc::ReadElementFile()
{
    elementLines_.clear();
    const std::optional<QStringList> lines = platform::ReadLines(roadFileName_);
    if (!lines) {
        return {RoadFault::Unreadable, roadFileName_};
    }
    RoadResult checked = CheckRoadLines(RoadFileKind::Element, *lines, roadFileName_);
    if (checked) {
        elementLines_ = *lines;
    }
    return checked;
}

RoadResult CRoadCalc::ProcessElements()
{
    RoadFileSet files;
    RoadResult processed = ProcessElements(files);
    if (processed) {
        processed = files.Write();
    }
    if (!processed) {
        records_ = {};
    }
    return processed;
}

RoadResult CRoadCalc::ProcessElements(RoadFileSet& files)
{
    records_ = {};
    QStringList knownLines = elementLines_;
    knownLines.removeIf(std::not_fn(IsRoadLine));
    std::optional<RoadRecords> records = WalkElements(knownLines);
    if (!records) {
        return {RoadFault::Computation};
    }
    const QString copyPath = platform::WithExtension(roadFileName_, u"ROD1");
    if (RoadResult copied = files.Add(copyPath, knownLines, roadFileName_); !copied) {
        return copied;
    }
    records_ = std::move(*records);
    return {};
}

RoadResult CRoadCalc::Compute(const QString& path)
{
    RoadFileSet files;
    RoadResult computed = Compute(path, files);
    if (computed) {
        computed = files.Write();
    }
    if (!computed) {
        records_ = {};
        intersections_.clear();
    }
    return computed;
}

/// An intersection file's element file comes before the copy of its lines, which is never written without it.
RoadResult CRoadCalc::Compute(const QString& path, RoadFileSet& files)
{
    records_ = {};
    intersections_.clear();
    if (platform::HasExtension(path, u"rod")) {
        roadFileName_ = path;
        RoadResult read = ReadElementFile();
        return read ? ProcessElements(files) : read;
    }
    if (!platform::HasExtension(path, u"ip")) {
        return {RoadFault::UnknownKind, path};
    }
    roadFileName_ = platform::WithExtension(path, u"rod");
    if (RoadResult converted = ConvertIntersections(path, elementLines_); !converted) {
        return converted;
    }
    RoadResult computed = files.Add(roadFileName_, elementLines_, path);
    if (computed) {
        computed = ProcessElements(files);
    }
    if (!computed) {
        intersections_.clear();
    }
    return computed;
}

RoadResult CRoadCalc::LoadAlignment(const QString& path)
{
    alignment_ = {};
    alignment_.SetName(path);
    RoadResult read = alignment_.ReadFile(path);
    return read ? alignment_.ChainElements() : read;
}

RoadResult CRoadCalc::BuildStakeTable(const StakeRequest& request, const JobParameter& job)
{
    RoadFileSet files;
    RoadResult built = BuildStakeTable(request, job, files);
    return built ? files.Write() : built;
}

RoadResult CRoadCalc::BuildStakeTable(const StakeRequest& request, const JobParameter& job,
                                      RoadFileSet& files)
{
    if (!request.newAlgorithm) {
        return BuildRecordStakes(request, job, files);
    }
    RoadResult loaded = LoadAlignment(roadFileName_);
    return loaded ? alignment_.BuildStakes(request.layout) : loaded;
}

RoadResult CRoadCalc::BuildRecordStakes(const StakeRequest& request, const JobParameter& job,
                                        RoadFileSet& files)
{
    stakes_.clear();
    if (!IsUsableInterval(request.layout.interval, records_.endChainage - records_.startChainage)) {
        return {RoadFault::Interval};
    }
    std::optional<StakeTable> table = MakeStakeTable(records_, request.layout);
    if (!table) {
        return {RoadFault::Computation};
    }
    stakes_ = std::move(table->rows);

    const QString stakePath = StakeFilePath(request, roadFileName_);
    RoadResult added = files.Add(
        stakePath, [this](platform::OutputFile& file) { WriteStakeTable(file, stakes_); }, roadFileName_);
    if (!added || !request.writeKml) {
        return added;
    }
    const QString stem = PathStem(stakePath);
    added = AddKeyPointHtml(files, stem + ".htm", table->keyPoints);
    if (!added) {
        return added;
    }
    const std::size_t intersectionCount = request.includeIntersections ? intersections_.size() : 0;
    return AddKeyPointKml(files, stem + ".kml", records_.name, table->keyPoints,
                          std::span(intersections_).first(intersectionCount), job);
}

std::optional<Pose> CRoadCalc::ChainageToPoint(Station station) const
{
    return records_.PointAt(station);
}

std::optional<Station> CRoadCalc::PointToChainage(geodesy::NorthEast point) const
{
    return records_.line.Locate(point, {.limit = chainageLimit_, .acrossCentres = true});
}

std::optional<Pose> CRoadCalc::AlignmentChainageToPoint(Station station) const
{
    return alignment_.ChainageToPoint(station);
}

std::optional<Station> CRoadCalc::AlignmentPointToChainage(geodesy::NorthEast point) const
{
    return alignment_.PointToChainage(point);
}

void CRoadCalc::CopyFrom(const CRoadCalc& source)
{
    roadFileName_ = source.roadFileName_;
    records_ = source.records_;
    chainageLimit_ = source.chainageLimit_;
}

} // namespace fieldcalc
