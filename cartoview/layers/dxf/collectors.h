#pragma once

#include "cartoview/dxf_records.h"

#include <QByteArrayView>

#include <vector>

/// The groups that repeat within one object. A count in the file only limits what is kept: memory grows
/// with the values that really arrive. Each `Take` says whether the group was one of its own.
namespace cartoview::dxf {

/// The vertices of an LWPOLYLINE or a LEADER, or the control points of a SPLINE.
class VertexCollector {
public:
    /// Vertices beyond the count overwrite the last; coordinates before the first X are dropped.
    bool Take(int countCode, int code, QByteArrayView value);
    void SetBulge(QByteArrayView value);
    void Clear();

    [[nodiscard]] const std::vector<DxfVertexData>& Vertices() const { return vertices_; }
    [[nodiscard]] int Count() const { return static_cast<int>(vertices_.size()); }

private:
    std::vector<DxfVertexData> vertices_;
    int announced_ = 0;
};

/// The boundary loops of a HATCH.
class LoopCollector {
public:
    using Loop = std::vector<DxfHatchEdgeData>;

    /// The groups of a polyline boundary are not taken.
    bool Take(int code, QByteArrayView value, bool inPolylineBoundary);
    void Clear() { *this = {}; }

    [[nodiscard]] const std::vector<Loop>& Loops() const { return loops_; }

private:
    void BeginLoop(int edgeCount);

    std::vector<Loop> loops_;
    int announcedLoops_ = 0;
    int announcedEdges_ = 0;
    bool inSurplusLoop_ = false;
};

} // namespace cartoview::dxf
