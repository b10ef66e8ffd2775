#include "cartoview/layers/shape/shape_picking.h"

#include "cartoview/layers/ogr_geometry.h"
#include "cartoview/layers/view_extent.h"

namespace cartoview {
namespace {

// Pixels, width and height together.
constexpr int largestClick = 10;
constexpr int largestTwoProbeBox = 20;

class PickBox {
public:
    PickBox(const CMapConvert& view, QPoint first, QPoint second)
        : range_(ExtentBetween(view, first, second)), polygon_(MakeBox(range_)),
          size_((second - first).manhattanLength())
    {
    }

    [[nodiscard]] const Extent& Range() const { return range_; }

    [[nodiscard]] bool HitsLine(const OGRGeometry& line) const { return RunsThrough(line, polygon_); }

    [[nodiscard]] bool HitsPolygon(const OGRGeometry& polygon) const
    {
        if (size_ > largestClick) {
            if (const std::optional<double> area = SharedArea(polygon_, polygon)) {
                return *area > 0;
            }
        }
        bool hit = false;
        ForEachOuterRing(polygon, [&](const OGRLinearRing& ring) { hit = hit || HasProbeIn(ring); });
        return hit;
    }

private:
    [[nodiscard]] bool HasProbeIn(const OGRLinearRing& ring) const
    {
        if (RingContains(ring, range_.maxNorth, range_.minEast) ||
            RingContains(ring, range_.minNorth, range_.maxEast)) {
            return true;
        }
        const Coordinate centre = CentreOf(range_);
        return size_ > largestTwoProbeBox && (RingContains(ring, centre.x, centre.y) ||
                                              RingContains(ring, range_.minNorth, range_.minEast) ||
                                              RingContains(ring, range_.maxNorth, range_.maxEast));
    }

    Extent range_;
    OGRPolygon polygon_;
    int size_;
};

/// For a feature whose envelope meets the box.
bool IsHit(const FeatureFile& file, GeometryType type, int fid, const PickBox& box)
{
    if (type == GeometryType::Point) {
        return true;
    }
    const OGRFeatureUniquePtr feature = file.Fetch(fid);
    if (!feature) {
        return false;
    }
    const OGRGeometry& geometry = *feature->GetGeometryRef();
    return type == GeometryType::Line ? box.HitsLine(geometry) : box.HitsPolygon(geometry);
}

} // namespace

std::vector<int> PickFeatures(const FeatureFile& file, const FeatureStore& store, const CMapConvert& view,
                              QPoint press, QPoint release)
{
    std::vector<int> fids;
    if (!store.IsLoaded()) {
        return fids;
    }
    const PickBox box(view, press, WidenedRelease(press, release));
    for (const FeatureStore::Feature& feature : store.Features()) {
        if (fids.size() == mostPicks) {
            break;
        }
        if (FeatureStore::EntityInRect(feature, box.Range()) &&
            IsHit(file, store.Type(), feature.record.fid, box)) {
            fids.push_back(feature.record.fid);
        }
    }
    return fids;
}

} // namespace cartoview
