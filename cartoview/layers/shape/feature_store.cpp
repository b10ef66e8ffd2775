#include "cartoview/layers/shape/feature_store.h"

#include "cartoview/layers/ogr_geometry.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace cartoview {
namespace {

using Order = std::vector<std::uint32_t>;

ShapeVertex ToVertex(double north, double east)
{
    return {static_cast<float>(north), static_cast<float>(east)};
}

std::vector<ShapeVertex> VerticesOf(const OGRSimpleCurve& curve)
{
    std::vector<ShapeVertex> vertices(curve.getNumPoints());
    for (int i = 0; i < curve.getNumPoints(); ++i) {
        vertices[i] = ToVertex(curve.getY(i), curve.getX(i));
    }
    return vertices;
}

FeatureRecord MakeRecord(int fid, const Extent& envelope, GeometryType type)
{
    const ShapeVertex least = ToVertex(envelope.minNorth, envelope.minEast);
    const ShapeVertex most = ToVertex(envelope.maxNorth, envelope.maxEast);
    const float size = (most.x - least.x) + (most.y - least.y);
    if (!std::isfinite(size)) {
        return {};
    }
    return {fid, least, most, type == GeometryType::Point ? 0 : size};
}

Order FileOrder(std::size_t count)
{
    Order order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

Order LargestFirst(std::span<const FeatureRecord> records)
{
    Order order = FileOrder(records.size());
    std::ranges::stable_sort(order, std::greater(), [&](std::uint32_t index) {
        return records[index].fid == FeatureRecord::missing ? -1 : records[index].sizeKey;
    });
    return order;
}

/// Cuts the file into runs and takes one feature from each in turn.
Order Interleaved(std::size_t count)
{
    constexpr std::size_t mostRuns = 50;
    const auto root = static_cast<std::size_t>(std::sqrt(count));
    const std::size_t runs = std::clamp<std::size_t>(root / 2, 1, mostRuns);
    const std::size_t runLength = count / runs;
    Order order = FileOrder(count);
    for (std::uint32_t index = 0; index < runs * runLength; ++index) {
        order[index / runLength + index % runLength * runs] = index;
    }
    return order;
}

} // namespace

void FeatureStore::LoadGeometry(int fid, const OGRGeometry* geometry, FillColor fillColor)
{
    Feature& feature = features_.emplace_back();
    if (geometry == nullptr) {
        return;
    }
    feature.record = MakeRecord(fid, ExtentOf(*geometry), type_);
    if (hasEntities_ && feature.record.fid != FeatureRecord::missing) {
        feature.firstEntity = EntityCount();
        ForEachPart(*geometry, [&](const OGRGeometry& part) { LoadPart(part, fillColor); });
        feature.entityCount = EntityCount() - feature.firstEntity;
    }
}

void FeatureStore::LoadPart(const OGRGeometry& part, FillColor fillColor)
{
    const OGRwkbGeometryType partType = wkbFlatten(part.getGeometryType());
    if (type_ == GeometryType::Point && partType == wkbPoint) {
        points_.push_back({ToVertex(part.toPoint()->getY(), part.toPoint()->getX())});
    } else if (type_ == GeometryType::Line && partType == wkbLineString) {
        lines_.push_back({VerticesOf(*part.toLineString())});
    } else if (type_ == GeometryType::Polygon && partType == wkbPolygon) {
        planes_.push_back({VerticesOf(*part.toPolygon()->getExteriorRing()), fillColor});
    }
}

std::uint32_t FeatureStore::EntityCount() const
{
    return static_cast<std::uint32_t>(points_.size() + lines_.size() + planes_.size());
}

std::vector<FeatureRecord> FeatureStore::Records() const
{
    std::vector<FeatureRecord> records(features_.size());
    std::ranges::transform(features_, records.begin(), &Feature::record);
    return records;
}

void FeatureStore::Finish(int featureCount, const QString& cachePath)
{
    features_.resize(featureCount);
    const std::vector<FeatureRecord> records = Records();
    std::optional<Order> order = ReadCachedOrder(cachePath, records);
    if (!order) {
        order = type_ == GeometryType::Point ? Interleaved(records.size()) : LargestFirst(records);
    }

    std::vector<Feature> ordered(features_.size());
    std::ranges::transform(*order, ordered.begin(), [this](std::uint32_t index) { return features_[index]; });
    features_ = std::move(ordered);
    cachePath_ = cachePath;
}

void FeatureStore::Clear()
{
    hasEntities_ = false;
    points_ = std::vector<CMap_ShapePoint>();
    lines_ = std::vector<CMap_ShapeLine>();
    planes_ = std::vector<CMap_ShapePlane>();
    for (Feature& feature : features_) {
        feature.entityCount = 0;
    }
    if (IsFinished() && !QFileInfo::exists(cachePath_)) {
        // A folder that takes no cache only costs the next load its sorting.
        static_cast<void>(WriteFeatureCache(cachePath_, Records()));
    }
}

const FeatureStore::Feature* FeatureStore::Find(int fid) const
{
    const auto found = std::ranges::find(features_, fid, [](const Feature& each) { return each.record.fid; });
    return found == features_.end() ? nullptr : &*found;
}

bool FeatureStore::PointInEntity(const Feature& feature, double x, double y)
{
    const FeatureRecord& record = feature.record;
    return x > record.least.x && x < record.most.x && y > record.least.y && y < record.most.y;
}

int FeatureStore::GetCountInRect(const Extent& range) const
{
    return static_cast<int>(std::ranges::count_if(
        features_, [&](const Feature& feature) { return EntityInRect(feature, range); }));
}

void FeatureStore::RemoveEntity(int fid)
{
    if (const Feature* feature = Find(fid)) {
        features_[feature - features_.data()].entityCount = 0;
    }
}

} // namespace cartoview
