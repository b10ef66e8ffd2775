#pragma once

#include "cartoview/dxf_record_sink.h"
#include "cartoview/layers/dxf/block.h"
#include "cartoview/layers/dxf/color_bucket.h"

#include <QHash>

#include <map>
#include <optional>
#include <vector>

namespace cartoview::dxf {

/// Turns the entities of one reading into records, and files each under its colour or, inside a block
/// definition, in that block.
class Importer : public CDxfRecordSink {
public:
    /// Adds to the buckets. Blocks that insert each other can multiply without bound, so their copies
    /// together may take only `copyAllowance` bytes.
    Importer(std::vector<CMap_DXFLayer>& buckets, const DxfExtent& extent, qint64 copyAllowance);

    /// After the last entity.
    void Finish() { endSpline(); }

    /// Some inserts were left out for lack of allowance.
    [[nodiscard]] bool RanOutOfAllowance() const { return copyAllowance_ < 0; }

    /// Of what was filed in model space. Paper space, block definitions and infinite lines count for
    /// nothing.
    [[nodiscard]] const Extent& ModelSpaceExtent() const { return modelSpace_; }

    void SetDimTxtHigh(double height) override { dimensionTextHeight_ = height; }
    void addLayer(const DxfLayerData& data) override { layerColors_[data.name] = Attributes().color; }
    void addBlock(const DxfBlockData& data) override;
    void endBlock() override;
    void addInsert(const DxfInsertData& data) override;

    void addPoint(const DxfPointData& data) override;
    void addLine(const DxfLineData& data) override;
    void addXLine(const DxfLineData& data) override;
    void addArc(const DxfArcData& data) override;
    void addCircle(const DxfCircleData& data) override;
    void addEllipse(const DxfEllipseData& data) override;
    void addSolid(const DxfTraceData& data) override;

    void addPolyline(const DxfPolylineData& data) override;
    void addVertex(const DxfVertexData& data) override;
    void endEntity() override;
    void addSpline(const DxfSplineData& data) override;
    void addControlPoint(const DxfControlPointData& data) override;
    void addLeader(const DxfLeaderData& data) override;
    void addLeaderVertex(const DxfLeaderVertexData& data) override;
    void addHatchLoop(const DxfHatchLoopData& data) override;
    void addHatchEdge(const DxfHatchEdgeData& data) override;

    void addMTextChunk(const QByteArray& chunk) override { textChunks_ += chunk; }
    void addMText(const DxfMTextData& data) override;
    void addText(const DxfTextData& data) override;

    void SetDimBlk(const QString& name) override { dimensionBlock_ = name; }
    bool addDimensionInsert(const QString& name) override;
    void addDimAlign(const DxfDimensionData&, const DxfDimAlignedData&) override { InsertDimension(); }
    void addDimLinear(const DxfDimensionData&, const DxfDimLinearData&) override { InsertDimension(); }
    void addDimRadial(const DxfDimensionData&, const DxfDimRadialData&) override { InsertDimension(); }
    void addDimDiametric(const DxfDimensionData&, const DxfDimDiametricData&) override { InsertDimension(); }
    void addDimAngular3P(const DxfDimensionData&, const DxfDimAngular3PData&) override { InsertDimension(); }
    void addDimAngular(const DxfDimensionData& dimension, const DxfDimAngularData& data) override;

private:
    // The entities whose points are still arriving, in DXF axes.
    struct Polyline {
        int color = 0;
        bool closed = false;
        bool inPaperSpace = false;
        std::vector<CVector> vertices{};
    };
    struct Spline {
        DxfAttributes attributes;
        int degree = 0;
        bool closed = false;
        std::vector<CVector> controlPoints{};
    };
    struct HatchLoop {
        int edgesLeft = 0;
        std::vector<CVector> vertices{};
    };

    void endSpline();
    bool InsertDimension() { return addDimensionInsert(dimensionBlock_); }

    /// The first that was defined under that name, in any case.
    [[nodiscard]] CMap_DXFBlock* GetBlock(const QString& name);

    enum class Space { Model, Paper, Nowhere };

    [[nodiscard]] static Space SpaceOf(bool inPaperSpace)
    {
        return inPaperSpace ? Space::Paper : Space::Model;
    }

    void File(Record record)
    {
        File(Attributes().color, Attributes().layer, std::move(record), SpaceOf(Attributes().inPaperSpace));
    }
    void File(int color, const QString& layer, Record record, Space space);
    void FileCurve(std::vector<CVector> points, const DxfAttributes& attributes);
    void FileCurve(std::vector<CVector> points, const DxfAttributes& attributes, Space space);

    /// A text as it shows, at the place and in the size of the data.
    void FileText(const DxfMTextData& data, const QString& text);
    [[nodiscard]] CMap_DXFLayer& GetActiveLayer(int color);

    std::vector<CMap_DXFLayer>& buckets_;
    QHash<int, std::size_t> bucketIndexes_;
    QHash<QString, int> layerColors_;
    DxfExtent extent_;
    Extent modelSpace_;

    std::map<QString, CMap_DXFBlock> blocks_; ///< the finished ones, by their names in lower case
    std::optional<CMap_DXFBlock> openBlock_;
    bool inPaperSpaceBlock_ = false; ///< one whose entities are drawn where they stand
    qint64 copyAllowance_;

    std::optional<Polyline> polyline_;
    std::optional<Spline> spline_;
    std::optional<HatchLoop> hatchLoop_;
    int leaderVerticesLeft_ = 0;
    QByteArray textChunks_;
    QString dimensionBlock_;
    double dimensionTextHeight_ = 0;
};

} // namespace cartoview::dxf
