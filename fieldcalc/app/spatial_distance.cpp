#include "fieldcalc/app/spatial_distance.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/output_file.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace fieldcalc {
namespace {

constexpr char16_t headings[] =
    u"点名1\t经度1\t        纬度1    \t高程1\t点名2\t经度2\t    \t纬度2\t        高程2\t空间距离";

QString Columns(const SurveyedPoint& point)
{
    return platform::Format("{}\t{:.10f}\t{:.10f}\t{:.3f}", point.name, point.position.longitude,
                            point.position.latitude, point.position.height);
}

} // namespace

std::optional<double> ComputeSpatialDistance(const geodesy::Ellipsoid& ellipsoid, DmsPoint from, DmsPoint to)
{
    const auto start = DmsToCartesian(ellipsoid, from);
    const auto end = DmsToCartesian(ellipsoid, to);
    if (!start || !end) {
        return std::nullopt;
    }
    const double distance = geodesy::ChordLength(*start, *end);
    return std::isfinite(distance) ? std::optional(distance) : std::nullopt;
}

ConversionResult ReadPointSet(const QString& path, std::vector<SurveyedPoint>& set)
{
    set.clear();
    std::optional<RtkSurvey> survey = ReadRtkSurvey(path);
    if (!survey) {
        return {ConversionFault::Unreadable, path};
    }
    if (survey->nonNumericLine) {
        return {ConversionFault::Malformed, path};
    }
    set = std::move(survey->points);
    return {};
}

std::vector<PairDistance> ComputePairDistances(const geodesy::Ellipsoid& ellipsoid,
                                               std::span<const SurveyedPoint> from,
                                               std::span<const SurveyedPoint> to)
{
    std::vector<PairDistance> pairs;
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
        const auto distance = ComputeSpatialDistance(ellipsoid, from[i].position, to[i].position);
        if (!distance) {
            break;
        }
        pairs.push_back({from[i], to[i], *distance});
    }
    return pairs;
}

ConversionResult AppendDistances(const QString& path, std::span<const PairDistance> pairs)
{
    const std::optional<QByteArray> earlier =
        QFileInfo::exists(path) ? platform::ReadFile(path) : std::optional(QByteArray());
    if (!earlier) {
        return {ConversionFault::Unreadable, path};
    }

    platform::OutputFile file(path);
    file.Write(*earlier);
    if (earlier->isEmpty()) {
        file.WriteLine(headings);
    } else if (!earlier->endsWith('\n')) {
        file.WriteLine({});
    }
    for (const PairDistance& pair : pairs) {
        file.WriteLine(
            platform::Format("{}\t{}\t{:.3f}", Columns(pair.from), Columns(pair.to), pair.distance));
    }
    return ConversionResult::OfWriting(file.Commit(), path);
}

} // namespace fieldcalc
