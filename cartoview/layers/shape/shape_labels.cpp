#include "cartoview/layers/shape/shape_labels.h"

namespace cartoview {
namespace {

constexpr std::size_t enoughLabels = 200;
constexpr std::size_t mostRefinedLabels = 25;

QString LabelText(const FeatureFile& file, int fid, int field)
{
    const OGRFeatureUniquePtr feature = file.Fetch(fid);
    if (!feature) {
        return {};
    }
    if (file.TypeOf(field) == OFTInteger) {
        return QString::number(feature->GetFieldAsInteger64(field));
    }
    return file.ValueText(*feature, field);
}

/// Adds one feature's text at each of its entities.
struct LabelPlacer {
    const FeatureStore::Feature& feature;
    const Extent& range;
    const QString& text;
    std::vector<CMap_ShapeText>& labels;

    void operator()(const auto& entity) const { Add(entity.GetTextPos(range)); }

    void operator()(const CMap_ShapePlane& plane) const
    {
        const bool surroundsRange = FeatureStore::PointInEntity(feature, range.minNorth, range.minEast) &&
                                    FeatureStore::PointInEntity(feature, range.maxNorth, range.maxEast);
        if (!surroundsRange) {
            Add(plane.GetTextPos(range, labels.size() < mostRefinedLabels));
        } else if (const Coordinate centre = CentreOf(range); plane.PointInPlane(centre.x, centre.y)) {
            Add(centre);
        }
    }

    void Add(const std::optional<Coordinate>& position) const
    {
        if (position) {
            labels.push_back({*position, text});
        }
    }
};

} // namespace

std::vector<CMap_ShapeText> LoadFieldData(const FeatureFile& file, const FeatureStore& store, int field,
                                          const Extent& range, const CancelToken& cancel)
{
    std::vector<CMap_ShapeText> labels;
    if (!store.IsLoaded() || field < 0 || field >= file.FieldCount()) {
        return labels;
    }
    for (const FeatureStore::Feature& feature : store.Features()) {
        if (labels.size() >= enoughLabels || cancel.IsCancelled()) {
            break;
        }
        if (!FeatureStore::EntityInRect(feature, range)) {
            continue;
        }
        if (const QString text = LabelText(file, feature.record.fid, field); !text.isEmpty()) {
            store.ForEachEntity(feature, LabelPlacer{feature, range, text, labels});
        }
    }
    return labels;
}

} // namespace cartoview
