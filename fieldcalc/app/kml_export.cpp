#include "fieldcalc/app/kml_export.h"

#include "fieldcalc/app/field_lines.h"
#include "fieldcalc/engine/dms.h"
#include "fieldcalc/road/kml_writer.h"
#include "fieldcalc/transform/record_layout.h"
#include "platform/cp936.h"
#include "platform/lines.h"

#include <array>

namespace fieldcalc {
namespace {

/// *.ORG: two fields of the receiver's own between the name and the position.
const PointFileFormat& RawPointFormat()
{
    static const PointFileFormat format = CommaSeparatedFormat("点名,其它,其它,纬度,经度,椭球高,");
    return format;
}

struct PointFileKind {
    const char* extension;
    const PointFileFormat& (*format)();
    bool hasRemarks;
};

constexpr std::array<PointFileKind, 3> pointFileKinds{
    {{"RTK", GeodeticPointFormat, true}, {"BLH", GeodeticPointFormat, true}, {"ORG", RawPointFormat, false}}};

/// Each line is read as the file transform reads a geodetic source, so that a line that it would skip
/// is skipped here, for the same reason.
std::vector<KmlPointData> PointsIn(platform::LineReader& lines, const PointFileKind& kind,
                                   SkippedLines& skipped)
{
    RecordReader reader(kind.format(), CoordinateType::Geodetic);
    std::vector<KmlPointData> points;
    qint64 number = 0;
    while (const std::optional<QByteArrayView> line = lines.Next()) {
        ++number;
        if (line->isEmpty() || (kind.hasRemarks && IsRemarkLine(*line))) {
            continue;
        }
        const std::optional<Coordinates> point = reader.Read(*line);
        if (!point) {
            skipped.Note(number, reader.Fault());
            continue;
        }
        points.push_back({.name = platform::DecodeCp936(reader.Fields().front()),
                          .latitude = DmsToDegrees((*point)[0]),
                          .longitude = DmsToDegrees((*point)[1]),
                          .altitude = (*point)[2]});
    }
    return points;
}

} // namespace

ConversionResult ExportPointsToKml(const QString& source, const QString& target)
{
    platform::LineReader lines(source);
    if (lines.Failed()) {
        return {ConversionFault::Unreadable, source};
    }
    CKmlWriter writer;
    writer.SetFileName(target);
    SkippedLines skipped;
    for (const PointFileKind& kind : pointFileKinds) {
        if (source.endsWith(kind.extension, Qt::CaseInsensitive)) {
            writer.points = PointsIn(lines, kind, skipped);
        }
    }
    if (lines.Failed()) {
        return {ConversionFault::Unreadable, source};
    }
    ConversionResult result = ConversionResult::OfWriting(writer.Write(), target);
    result.skipped = skipped;
    return result;
}

} // namespace fieldcalc
