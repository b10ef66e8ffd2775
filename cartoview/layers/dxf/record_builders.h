#pragma once

#include "cartoview/dxf_records.h"
#include "cartoview/layers/dxf/group_table.h"

/// Which group fills which field of each record. Counts are those of what was really read.
namespace cartoview::dxf {

[[nodiscard]] DxfAttributes ReadAttributes(const GroupTable& groups);
[[nodiscard]] DxfAttributes ReadLayerAttributes(const GroupTable& groups);
[[nodiscard]] DxfLayerData ReadLayer(const GroupTable& groups);
[[nodiscard]] DxfBlockData ReadBlock(const GroupTable& groups);
[[nodiscard]] DxfPointData ReadPoint(const GroupTable& groups);
[[nodiscard]] DxfLineData ReadLine(const GroupTable& groups);
[[nodiscard]] DxfLineData ReadXLine(const GroupTable& groups);
[[nodiscard]] DxfArcData ReadArc(const GroupTable& groups);
[[nodiscard]] DxfCircleData ReadCircle(const GroupTable& groups);
[[nodiscard]] DxfEllipseData ReadEllipse(const GroupTable& groups);
[[nodiscard]] DxfPolylineData ReadPolyline(const GroupTable& groups, int vertexCount);
[[nodiscard]] DxfVertexData ReadVertex(const GroupTable& groups);
[[nodiscard]] DxfSplineData ReadSpline(const GroupTable& groups, int knotCount, int controlPointCount);
[[nodiscard]] DxfInsertData ReadInsert(const GroupTable& groups);
[[nodiscard]] DxfTraceData ReadSolid(const GroupTable& groups);
[[nodiscard]] DxfTraceData ReadTrace(const GroupTable& groups);
[[nodiscard]] DxfMTextData ReadMText(const GroupTable& groups, bool angleIsRadians);
[[nodiscard]] DxfTextData ReadText(const GroupTable& groups);
[[nodiscard]] DxfTextData ReadAttrib(const GroupTable& groups);
[[nodiscard]] DxfDimensionData getDimData(const GroupTable& groups);
[[nodiscard]] DxfDimAlignedData ReadDimAligned(const GroupTable& groups);
[[nodiscard]] DxfDimLinearData ReadDimLinear(const GroupTable& groups);
[[nodiscard]] DxfDimRadialData ReadDimRadial(const GroupTable& groups);
[[nodiscard]] DxfDimAngularData ReadDimAngular(const GroupTable& groups);
[[nodiscard]] DxfDimAngular3PData ReadDimAngular3P(const GroupTable& groups);
[[nodiscard]] DxfLeaderData ReadLeader(const GroupTable& groups, int vertexCount);
[[nodiscard]] DxfHatchData ReadHatch(const GroupTable& groups, int loopCount);
[[nodiscard]] DxfImageData ReadImage(const GroupTable& groups);

} // namespace cartoview::dxf
