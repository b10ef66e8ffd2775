#pragma once

#include "cartoview/core/layer_source.h"
#include "cartoview/layers/shape/feature_file.h"
#include "cartoview/layers/shape/feature_store.h"
#include "cartoview/shape_convert.h"
#include "cartoview/shape_fill_colors.h"
#include "cartoview/shape_layer.h"

#include <atomic>
#include <memory>
#include <ogr_spatialref.h>
#include <vector>

namespace cartoview {

/// At most so many readers load the features of a large layer, each on a thread of its own but the first:
/// 4 unless set, and never more than the machine's cores. With 1 every load reads on its own thread alone,
/// which is how the time of one reader is measured. Loads that begin after the call use it.
void SetMostShapeReaders(int readers);

/// The layer source of shapefiles and TAB files, which hosts know as `CMap_Shape`.
class ShapeSource final : public LayerSource, public CMap_Shape {
public:
    explicit ShapeSource(const LayerContext& context);
    ~ShapeSource() override;
    Q_DISABLE_COPY_MOVE(ShapeSource)

    void SetMapItem(const MapConfigItem& item) override;
    [[nodiscard]] MapConfigItem GetMapItem() const override { return Item(); }
    void ClearSelectEntity() override { selection_.clear(); }

    // For the facade

    void SetSurveySystem(const SurveySystem& system) override;
    [[nodiscard]] bool Load(const LoadProgress& progress) override;
    [[nodiscard]] Extent GetExtent() const override;
    void Draw(QPainter& painter) override;
    void SelectEntity(QPoint press, QPoint release) override;
    void DrawSelectEntity(QPainter& painter) override;
    [[nodiscard]] CMap_Shape* AsShapeLayer() override { return this; }

    // For hosts

    [[nodiscard]] bool Open(const LoadProgress& progress) override;
    bool LoadShapeData(const LoadProgress& progress) override;
    void StopLoading() override { stopLoading_ = true; }
    void Clear() override { store_.Clear(); }

    [[nodiscard]] GDALDataset* GetDataSource() override { return file_ ? &file_->DataSource() : nullptr; }
    [[nodiscard]] int GetEntityCount() const override { return file_ ? file_->FeatureCount() : 0; }
    [[nodiscard]] CShapeConfigFillColor& GetShapeConfigFillColor() override { return fillColors_; }
    [[nodiscard]] CMap_ShapeConvert& GetShapeConvert() override { return convert_; }

    [[nodiscard]] RangeData GetRange_Shape() const override;
    [[nodiscard]] RangeData GetRange_Survey() const override { return ToSurvey(GetRange_Shape()); }
    [[nodiscard]] std::optional<RangeData> GetRangeShapeByID(int fid) const override;
    [[nodiscard]] std::optional<RangeData> GetRangeSurveyByID(int fid) const override;

    [[nodiscard]] std::vector<int> GetSelectFIDArray() const override { return selection_; }
    void AddSelectFID(int fid) override;

    [[nodiscard]] std::optional<std::vector<int>>
    GetIntersectEntity(const OGRPolygon& polygon) const override;
    [[nodiscard]] bool RedLineAnalyse(const OGRPolygon& redLine, CAnalyseResult& result, bool withOutlines,
                                      const std::vector<bool>& fieldMask) const override;

    bool ReadPROJParameter() override;
    [[nodiscard]] const OGRSpatialReference& GetSpatialRef() override;
    bool SavePROJParameter() override;

private:
    [[nodiscard]] const MapConfigItem& Item() const { return LayerSource::GetMapItem(); }
    [[nodiscard]] RangeData ToSurvey(const RangeData& range) const;

    [[nodiscard]] bool CanAnalyse() const;
    void AdoptGeometryType();
    void DrawTextW(QPainter& painter) const;

    std::unique_ptr<FeatureFile> file_;
    QString filePath_;
    FeatureStore store_;
    std::vector<int> selection_;
    CShapeConfigFillColor fillColors_;
    CMap_ShapeConvert convert_;
    OGRSpatialReference spatialReference_;
    std::atomic<bool> stopLoading_ = false;
};

} // namespace cartoview
