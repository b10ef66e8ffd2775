#pragma once

#include "cartoview/dxf_records.h"
#include "cartoview/export.h"

#include <QByteArray>

namespace cartoview {

/// Receives the objects of a DXF file in the file's order. What is not overridden is ignored.
class CARTOVIEW_EXPORT CDxfRecordSink {
public:
    virtual ~CDxfRecordSink() = default;

    void SetAttributes(DxfAttributes attributes) { attributes_ = std::move(attributes); }

    /// Those of the object being delivered.
    [[nodiscard]] const DxfAttributes& Attributes() const { return attributes_; }

    /// The header's height of dimension texts.
    virtual void SetDimTxtHigh(double) {}

    /// The layer's colour, negative when it is switched off, is in the attributes.
    virtual void addLayer(const DxfLayerData&) {}

    /// A block's entities come between these two.
    virtual void addBlock(const DxfBlockData&) {}
    virtual void endBlock() {}

    virtual void addPoint(const DxfPointData&) {}
    virtual void addLine(const DxfLineData&) {}
    virtual void addXLine(const DxfLineData&) {}
    virtual void addArc(const DxfArcData&) {}
    virtual void addCircle(const DxfCircleData&) {}
    virtual void addEllipse(const DxfEllipseData&) {}
    virtual void addInsert(const DxfInsertData&) {}
    virtual void addTrace(const DxfTraceData&) {}
    virtual void addSolid(const DxfTraceData&) {}

    /// The vertices follow, then `endEntity`. A closed LWPOLYLINE repeats its first vertex.
    virtual void addPolyline(const DxfPolylineData&) {}
    virtual void addVertex(const DxfVertexData&) {}

    virtual void addSpline(const DxfSplineData&) {}
    virtual void addControlPoint(const DxfControlPointData&) {}

    /// The leading pieces of a long text come first, undecoded: a character may straddle two of them.
    virtual void addMTextChunk(const QByteArray&) {}
    virtual void addMText(const DxfMTextData&) {}

    /// Also for block attributes.
    virtual void addText(const DxfTextData&) {}

    /// Before each dimension: the block that holds its picture.
    virtual void SetDimBlk(const QString&) {}
    virtual void addDimAlign(const DxfDimensionData&, const DxfDimAlignedData&) {}
    virtual void addDimLinear(const DxfDimensionData&, const DxfDimLinearData&) {}
    virtual void addDimRadial(const DxfDimensionData&, const DxfDimRadialData&) {}
    virtual void addDimDiametric(const DxfDimensionData&, const DxfDimDiametricData&) {}
    virtual void addDimAngular(const DxfDimensionData&, const DxfDimAngularData&) {}
    virtual void addDimAngular3P(const DxfDimensionData&, const DxfDimAngular3PData&) {}

    /// A dimension of any other kind, by its block. True when the block was known.
    virtual bool addDimensionInsert(const QString&) { return false; }

    virtual void addLeader(const DxfLeaderData&) {}
    virtual void addLeaderVertex(const DxfLeaderVertexData&) {}

    /// Each loop and its edges follow, then `endEntity`. A polyline boundary is a loop without edges.
    virtual void addHatch(const DxfHatchData&) {}
    virtual void addHatchLoop(const DxfHatchLoopData&) {}
    virtual void addHatchEdge(const DxfHatchEdgeData&) {}

    /// Followed by `endEntity`.
    virtual void addImage(const DxfImageData&) {}

    virtual void endEntity() {}
    virtual void endSequence() {}

    // `CDxfCodec` delivers none of these.
    virtual void addStyle(const DxfStyleData&) {}
    virtual void addKnot(const DxfKnotData&) {}
    virtual void linkImage(const DxfImageDefData&) {}

protected:
    CDxfRecordSink() = default;

private:
    DxfAttributes attributes_;
};

} // namespace cartoview
