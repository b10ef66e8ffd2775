#pragma once

#include "cartoview/layers/shape/feature_cache.h"
#include "cartoview/layers/shape/shape_entities.h"
#include "cartoview/map_config.h"

#include <cstdint>
#include <span>
#include <vector>

class OGRGeometry;

namespace cartoview {

/// A shape layer's features in memory: a record for each and, to draw it, an entity for each of its
/// parts that has the layer's geometry type. Attributes stay in the file.
class FeatureStore {
public:
    using Feature = StoredFeature;

    FeatureStore() = default;
    FeatureStore(GeometryType type, bool withEntities) : type_(type), hasEntities_(withEntities) {}

    /// Makes room for a file of that size, which saves copying while it loads.
    void Reserve(int featureCount, qint64 fileSize);

    /// Appends the file's next feature. The geometry may be null.
    void LoadGeometry(int fid, const OGRGeometry* geometry, FillColor fillColor);

    /// Appends the features that another store loaded from the rows after this one's.
    void Append(FeatureStore&& later);

    /// Ends a load that was not stopped, and puts the features in the order of the cache, if that is up to
    /// date. Otherwise lines and polygons go largest first, so that small ones are drawn on top, and
    /// points are interleaved, so that the first labels and picks spread over the whole layer.
    void Finish(int featureCount, const QString& cachePath);

    /// Frees the entities but not the records, and writes the cache if there is none.
    void Clear();

    [[nodiscard]] GeometryType Type() const { return type_; }
    [[nodiscard]] bool IsFinished() const { return !cachePath_.isEmpty(); }

    /// Whether the features can be labelled and picked.
    [[nodiscard]] bool IsLoaded() const { return IsFinished() && hasEntities_; }

    [[nodiscard]] std::span<const Feature> Features() const { return features_; }

    /// Null when there is no such feature.
    [[nodiscard]] const Feature* Find(int fid) const;

    [[nodiscard]] static bool EntityInRect(const Feature& feature, const Extent& range)
    {
        return feature.record.fid != FeatureRecord::missing && feature.record.Envelope().Intersects(range);
    }

    /// Strictly inside the feature's envelope.
    [[nodiscard]] static bool PointInEntity(const Feature& feature, double x, double y);

    [[nodiscard]] int GetCountInRect(const Extent& range) const;

    /// The feature keeps its record, but is no longer drawn.
    void RemoveEntity(int fid);

    /// A file of any size is loaded at once, so every range is in memory as soon as one is.
    [[nodiscard]] static bool TestIsBigEntityFile() { return false; }
    [[nodiscard]] bool LoadDataOfRect(const Extent& /*range*/) const { return IsLoaded(); }

    /// `visit` takes each of the three entity types.
    template <typename Visitor>
    void ForEachEntity(const Feature& feature, Visitor&& visit) const
    {
        for (const Part& part : PartsOf(feature)) {
            const std::span<const ShapeVertex> vertices = VerticesOf(part);
            if (type_ == GeometryType::Polygon) {
                visit(CMap_ShapePlane{vertices, feature.fillColor});
            } else if (type_ == GeometryType::Line) {
                visit(CMap_ShapeLine{vertices});
            } else {
                visit(CMap_ShapePoint{vertices.front()});
            }
        }
    }

private:
    /// Never empty.
    struct Part {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };

    [[nodiscard]] std::span<const Part> PartsOf(const Feature& feature) const
    {
        return std::span(parts_).subspan(feature.firstPart, feature.partCount);
    }

    [[nodiscard]] std::span<const ShapeVertex> VerticesOf(const Part& part) const
    {
        return std::span(vertices_).subspan(part.firstVertex, part.vertexCount);
    }

    void LoadPart(const OGRGeometry& part);
    /// Takes the features in their new order, and their parts and vertices after them.
    void Rearrange(std::vector<Feature> arranged);

    GeometryType type_ = GeometryType::Unknown;
    bool hasEntities_ = false;
    QString cachePath_;

    // All three in drawing order, so that a render reads memory straight through.
    std::vector<Feature> features_;
    std::vector<Part> parts_;
    std::vector<ShapeVertex> vertices_;
};

} // namespace cartoview
