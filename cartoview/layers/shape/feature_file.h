#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/map_config.h"

#include <QString>

#include <functional>
#include <memory>
#include <ogr_feature.h>
#include <optional>
#include <vector>

class GDALDataset;
class OGRLayer;

namespace cartoview {

/// A shapefile or MapInfo TAB file, open for reading. Its texts are code page 936 unless it says otherwise.
class FeatureFile {
public:
    /// What a pass over the features needs of each. Leaving out the rest saves most of the time.
    struct Wanted {
        static constexpr int everyField = -2;

        bool geometry = true;
        int field = -1; ///< the one field read, or `everyField`
    };

    /// Features by FID, from `first` to before `end`.
    struct FidRange {
        int first = 0;
        int end = 0;
    };

    using Visitor = std::function<bool(const OGRFeature&)>;

    /// Null when the file cannot be read.
    [[nodiscard]] static std::unique_ptr<FeatureFile> Open(const QString& path);

    /// Another reader of the file, for another thread; null unless it opens as this one did.
    [[nodiscard]] std::unique_ptr<FeatureFile> Reopen() const;

    /// So many other readers, one for each of so many threads; empty unless every one opens as this one did.
    [[nodiscard]] std::vector<std::unique_ptr<FeatureFile>> ReopenMany(int count) const;

    [[nodiscard]] GDALDataset& DataSource() const { return *dataset_; }
    [[nodiscard]] const OGRSpatialReference* SpatialReference() const { return reference_; }

    /// Deleted rows count too.
    [[nodiscard]] int FeatureCount() const { return featureCount_; }

    /// As the file's header has it; empty without features.
    [[nodiscard]] const Extent& GetExtent() const { return extent_; }

    /// That of the first feature with a geometry; empty without features.
    [[nodiscard]] std::optional<GeometryType> FindGeometryType() const;

    /// In file order, for as long as `visit` returns true.
    void ForEachFeature(Wanted wanted, const Visitor& visit) const;

    /// Whether a pass can start at any FID, so that readers can share the features out between them:
    /// a shapefile's FIDs are its row numbers, which every pass reads in turn.
    [[nodiscard]] bool CanStartAnywhere() const { return canStartAnywhere_; }

    /// Those with FIDs in the range, for as long as `visit` returns true, each as a pass over all would
    /// read it; only for a file that can start anywhere. False when the file ran out of features before
    /// the range's end.
    bool ForEachFeatureIn(FidRange range, Wanted wanted, const Visitor& visit) const;

    /// Null unless the feature exists and has a geometry that is not empty.
    [[nodiscard]] OGRFeatureUniquePtr Fetch(int fid) const;

    [[nodiscard]] int FieldCount() const;
    [[nodiscard]] QString FieldName(int field) const;

    /// `OFTInteger` for integers of either width.
    [[nodiscard]] OGRFieldType TypeOf(int field) const;

    /// The value as OGR prints it.
    [[nodiscard]] QString FieldText(const OGRFeature& feature, int field) const;

    /// The short form: a real number with up to six decimals, anything else without its blanks.
    [[nodiscard]] QString ValueText(const OGRFeature& feature, int field) const;

private:
    struct Closer {
        void operator()(GDALDataset* dataset) const;
    };
    using Dataset = std::unique_ptr<GDALDataset, Closer>;

    FeatureFile(const QString& path, Dataset dataset, bool namesItsEncoding);

    /// Runs `read` from the first feature on, with only what is wanted, and leaves the layer as it was.
    void Pass(Wanted wanted, const std::function<void()>& read) const;
    void IgnoreAllBut(Wanted wanted) const;
    [[nodiscard]] QString Decode(const char* text) const;

    QString path_;
    Dataset dataset_;
    OGRLayer& layer_;
    const OGRSpatialReference* reference_;          ///< the layer's own; null when the file names no system
    QString (*decode_)(const char* text) = nullptr; ///< as the file's texts are stored
    int featureCount_;
    bool canStartAnywhere_ = false;
    Extent extent_;
};

} // namespace cartoview
