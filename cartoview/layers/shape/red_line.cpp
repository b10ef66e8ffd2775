#include "cartoview/layers/shape/red_line.h"

#include "cartoview/layers/ogr_geometry.h"
#include "platform/numbers.h"

namespace cartoview {
namespace {

/// Rounded as the envelopes of the records are, so that their rounding hides no narrow overlap.
Extent InSinglePrecision(const Extent& extent)
{
    return {static_cast<float>(extent.minNorth), static_cast<float>(extent.minEast),
            static_cast<float>(extent.maxNorth), static_cast<float>(extent.maxEast)};
}

FieldType ReportedType(OGRFieldType type)
{
    switch (type) {
    case OFTInteger:
        return FieldType::Integer;
    case OFTReal:
        return FieldType::Real;
    case OFTString:
    case OFTDate:
    case OFTTime:
    case OFTDateTime:
        return FieldType::Text;
    default:
        return FieldType::None;
    }
}

void AddOutline(const OGRGeometry& geometry, CResultData& hit)
{
    ForEachOuterRing(geometry, [&](const OGRLinearRing& ring) {
        for (int i = 0; i < ring.getNumPoints(); ++i) {
            hit.AddPoint({ring.getX(i), ring.getY(i), ring.getZ(i)}, i == 0);
        }
    });
}

} // namespace

void ForEachCutFeature(const FeatureFile& file, const FeatureStore& store, const OGRPolygon& redLine,
                       const std::function<void(const OGRFeature&, double area)>& visit)
{
    if (redLine.getExteriorRing() == nullptr) {
        return;
    }
    OGRPolygon outline;
    outline.addRingDirectly(redLine.getExteriorRing()->clone());
    outline.closeRings();
    const Extent range = InSinglePrecision(ExtentOf(outline));

    for (const FeatureStore::Feature& candidate : store.Features()) {
        if (!FeatureStore::EntityInRect(candidate, range)) {
            continue;
        }
        const OGRFeatureUniquePtr feature = file.Fetch(candidate.record.fid);
        const double area = feature ? SharedArea(outline, *feature->GetGeometryRef()).value_or(0) : 0;
        if (area > 0) {
            visit(*feature, area);
        }
    }
}

RedLineReport::RedLineReport(const FeatureFile& file, const std::vector<bool>& fieldMask,
                             CAnalyseResult& result)
    : file_(file), result_(result)
{
    for (int field = 0; field < file.FieldCount(); ++field) {
        const FieldType type = ReportedType(file.TypeOf(field));
        if (type != FieldType::None && (field >= std::ssize(fieldMask) || fieldMask[field])) {
            fields_.push_back(field);
            result.AddField(type, file.FieldName(field));
        }
    }
    result.AddField(FieldType::Integer, "FillColor");
    result.AddField(FieldType::Real, "JoinArea");
}

void RedLineReport::Add(const OGRFeature& feature, FillColor fillColor, double area, bool withOutline)
{
    auto hit = std::make_unique<CResultData>();
    for (const int field : fields_) {
        hit->AddFieldValue(file_.FieldText(feature, field));
    }
    hit->AddFieldValue(QString::number(fillColor));
    hit->AddFieldValue(platform::FixedText(area, 6));
    if (withOutline) {
        AddOutline(*feature.GetGeometryRef(), *hit);
    }
    result_.AddResultData(std::move(hit));
}

} // namespace cartoview
