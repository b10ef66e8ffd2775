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

/// The files' own offsets are too short for more vertices than this can count.
std::uint32_t SizeOf(const auto& array)
{
    return static_cast<std::uint32_t>(array.size());
}

ShapeVertex ToVertex(double north, double east)
{
    return {static_cast<float>(north), static_cast<float>(east)};
}

void AppendVertices(const OGRSimpleCurve& curve, std::vector<ShapeVertex>& vertices)
{
    const int count = curve.getNumPoints();
    for (int i = 0; i < count; ++i) {
        vertices.push_back(ToVertex(curve.getY(i), curve.getX(i)));
    }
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

Order LargestFirst(std::span<const StoredFeature> features)
{
    std::vector<std::pair<float, std::uint32_t>> keyed(features.size());
    for (std::uint32_t index = 0; index < features.size(); ++index) {
        const FeatureRecord& record = features[index].record;
        keyed[index] = {record.fid == FeatureRecord::missing ? -1 : record.sizeKey, index};
    }
    std::ranges::stable_sort(keyed, std::greater(), [](const auto& entry) { return entry.first; });
    Order order(features.size());
    std::ranges::transform(keyed, order.begin(), [](const auto& entry) { return entry.second; });
    return order;
}

/// Cuts the file into runs and takes one feature from each in turn.
Order Interleaved(std::size_t count)
{
    constexpr std::size_t mostRuns = 50;
    const auto root = static_cast<std::size_t>(std::sqrt(count));
    const std::size_t runs = std::clamp<std::size_t>(root / 2, 1, mostRuns);
    const std::size_t runLength = count / runs;
    Order order(count);
    std::iota(order.begin(), order.end(), 0);
    for (std::uint32_t index = 0; index < runs * runLength; ++index) {
        order[index / runLength + index % runLength * runs] = index;
    }
    return order;
}

} // namespace

void FeatureStore::Reserve(int featureCount, qint64 fileSize)
{
    constexpr qint64 bytesPerVertex = 2 * sizeof(double);
    features_.reserve(featureCount);
    if (hasEntities_) {
        parts_.reserve(featureCount);
        vertices_.reserve(fileSize / bytesPerVertex);
    }
}

void FeatureStore::LoadGeometry(int fid, const OGRGeometry* geometry, FillColor fillColor)
{
    Feature& feature = features_.emplace_back();
    if (geometry == nullptr) {
        return;
    }
    feature.record = MakeRecord(fid, ExtentOf(*geometry), type_);
    if (hasEntities_ && feature.record.fid != FeatureRecord::missing) {
        feature.fillColor = fillColor;
        feature.firstPart = SizeOf(parts_);
        ForEachPart(*geometry, [this](const OGRGeometry& part) { LoadPart(part); });
        feature.partCount = SizeOf(parts_) - feature.firstPart;
    }
}

void FeatureStore::Append(FeatureStore&& later)
{
    const std::uint32_t partOffset = SizeOf(parts_);
    const std::uint32_t vertexOffset = SizeOf(vertices_);
    features_.reserve(features_.size() + later.features_.size());
    for (Feature feature : later.features_) {
        feature.firstPart += partOffset;
        features_.push_back(feature);
    }
    parts_.reserve(parts_.size() + later.parts_.size());
    for (Part part : later.parts_) {
        part.firstVertex += vertexOffset;
        parts_.push_back(part);
    }
    vertices_.insert(vertices_.end(), later.vertices_.begin(), later.vertices_.end());
    later = FeatureStore();
}

void FeatureStore::LoadPart(const OGRGeometry& part)
{
    const std::uint32_t first = SizeOf(vertices_);
    const OGRwkbGeometryType partType = wkbFlatten(part.getGeometryType());
    if (type_ == GeometryType::Point && partType == wkbPoint) {
        vertices_.push_back(ToVertex(part.toPoint()->getY(), part.toPoint()->getX()));
    } else if (type_ == GeometryType::Line && partType == wkbLineString) {
        AppendVertices(*part.toLineString(), vertices_);
    } else if (type_ == GeometryType::Polygon && partType == wkbPolygon) {
        AppendVertices(*part.toPolygon()->getExteriorRing(), vertices_);
    }
    if (SizeOf(vertices_) > first) {
        parts_.push_back({first, SizeOf(vertices_) - first});
    }
}

void FeatureStore::Finish(int featureCount, const QString& cachePath)
{
    features_.resize(featureCount);
    std::optional<std::vector<Feature>> arranged = InCachedOrder(cachePath, features_);
    if (!arranged) {
        arranged = InOrder(features_, type_ == GeometryType::Point ? Interleaved(features_.size())
                                                                   : LargestFirst(features_));
    }
    Rearrange(std::move(*arranged));
    cachePath_ = cachePath;
}

void FeatureStore::Rearrange(std::vector<Feature> arranged)
{
    // Short loops, in each of which the processor can wait for many scattered reads at once.
    features_ = std::move(arranged);

    std::vector<Part> parts;
    parts.reserve(parts_.size());
    for (Feature& feature : features_) {
        const std::span<const Part> own = PartsOf(feature);
        feature.firstPart = SizeOf(parts);
        parts.insert(parts.end(), own.begin(), own.end());
    }
    parts_ = std::move(parts);

    std::vector<ShapeVertex> vertices;
    vertices.reserve(vertices_.size());
    for (Part& part : parts_) {
        const std::span<const ShapeVertex> own = VerticesOf(part);
        part.firstVertex = SizeOf(vertices);
        vertices.insert(vertices.end(), own.begin(), own.end());
    }
    vertices_ = std::move(vertices);
}

void FeatureStore::Clear()
{
    hasEntities_ = false;
    parts_ = std::vector<Part>();
    vertices_ = std::vector<ShapeVertex>();
    for (Feature& feature : features_) {
        feature.firstPart = 0;
        feature.partCount = 0;
    }
    if (IsFinished() && !QFileInfo::exists(cachePath_)) {
        // A folder that takes no cache only costs the next load its sorting.
        static_cast<void>(WriteFeatureCache(cachePath_, features_));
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
        features_[feature - features_.data()].partCount = 0;
    }
}

} // namespace cartoview
