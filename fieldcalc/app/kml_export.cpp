#include "fieldcalc/app/kml_export.h"

#include "fieldcalc/app/field_lines.h"
#include "fieldcalc/engine/dms.h"
#include "fieldcalc/road/kml_writer.h"
#include "platform/cp936.h"
#include "platform/numbers.h"

#include <array>

namespace fieldcalc {
namespace {

struct PointFileKind {
    const char* extension;
    qsizetype latitudeField; ///< the longitude and the height follow it
    bool hasRemarks;
};

constexpr std::array<PointFileKind, 3> pointFileKinds{
    {{"RTK", 1, true}, {"BLH", 1, true}, {"ORG", 3, false}}};

std::vector<KmlPointData> PointsIn(const QByteArrayList& lines, const PointFileKind& kind)
{
    std::vector<KmlPointData> points;
    for (const QByteArray& line : lines) {
        if (kind.hasRemarks && IsRemarkLine(line)) {
            continue;
        }
        const QByteArrayList fields = line.split(',');
        const auto latitude = platform::ParseLeadingNumber(fields.value(kind.latitudeField));
        const auto longitude = platform::ParseLeadingNumber(fields.value(kind.latitudeField + 1));
        if (latitude && longitude) {
            points.push_back({.name = platform::DecodeCp936(fields.first()),
                              .latitude = DmsToDegrees(*latitude),
                              .longitude = DmsToDegrees(*longitude),
                              .altitude = platform::LeadingNumber(fields.value(kind.latitudeField + 2))});
        }
    }
    return points;
}

} // namespace

ConversionResult ExportPointsToKml(const QString& source, const QString& target)
{
    const auto lines = ReadFilledLines(source);
    if (!lines) {
        return {ConversionFault::Unreadable, source};
    }
    CKmlWriter writer;
    writer.SetFileName(target);
    for (const PointFileKind& kind : pointFileKinds) {
        if (source.endsWith(kind.extension, Qt::CaseInsensitive)) {
            writer.points = PointsIn(*lines, kind);
        }
    }
    return ConversionResult::OfWriting(writer.Write(), target);
}

} // namespace fieldcalc
