#include "cartoview/dxf_codec.h"
#include "cartoview/layers/dxf/writing.h"
#include "geodesy/angles.h"

#include <cmath>

namespace cartoview {
namespace {

using geodesy::Degrees;

/// A point's Y and Z have the codes 10 and 20 above that of its X.
void WriteXY(CDxfGroupWriter& writer, int code, const DxfVector& point)
{
    writer.Write({{code, point.x}, {code + 10, point.y}});
}

void WriteXYZ(CDxfGroupWriter& writer, int code, const DxfVector& point)
{
    WriteXY(writer, code, point);
    writer.dxfReal(code + 20, point.z);
}

void WriteFlat(CDxfGroupWriter& writer, int code, const DxfVector& point)
{
    WriteXYZ(writer, code, {point.x, point.y, 0});
}

void WriteExtrusion(CDxfGroupWriter& writer, const DxfVector& extrusion)
{
    constexpr double tolerance = 0.0001;
    if (std::abs(extrusion.x) >= tolerance || std::abs(extrusion.y) >= tolerance ||
        std::abs(extrusion.z - 1) >= tolerance) {
        WriteXYZ(writer, 210, extrusion);
    }
}

/// Where an entity's attributes stand in relation to its two subclass markers.
enum class Place { Before, Between, After };

void BeginEntity(CDxfGroupWriter& writer, const char* type, const char* subclass,
                 const DxfAttributes& attributes, Place attributesPlace = Place::After)
{
    const auto attributesIf = [&](Place place) {
        if (place == attributesPlace) {
            writer.Write({{8, attributes.layer}, {62, attributes.color}, {370, attributes.width}});
            writer.dxfCString(6, attributes.lineType.isEmpty() ? "BYLAYER" : attributes.lineType);
        }
    };
    writer.Write({{0, type}, {5, writer.TakeHandle()}});
    attributesIf(Place::Before);
    writer.dxfString(100, "AcDbEntity");
    attributesIf(Place::Between);
    writer.dxfString(100, subclass);
    attributesIf(Place::After);
}

void BeginDimension(CDxfGroupWriter& writer, DxfDimensionKind kind, const char* subclass,
                    const DxfDimensionData& data, const DxfAttributes& attributes)
{
    BeginEntity(writer, "DIMENSION", "AcDbDimension", attributes, Place::Between);
    WriteFlat(writer, 10, data.definitionPoint);
    WriteFlat(writer, 11, data.textMiddle);
    writer.Write({{70, static_cast<int>(kind)}, {71, data.attachment}, {72, data.lineSpacingStyle}});
    writer.Write({{41, data.lineSpacingFactor}, {53, data.textRotationDegrees}, {1, data.text}});
    writer.Write({{3, "Standard"}, {100, subclass}});
}

void WriteDimensionPoints(CDxfGroupWriter& writer, std::initializer_list<DxfVector> points)
{
    int code = 13;
    for (const DxfVector& point : points) {
        WriteFlat(writer, code++, point);
    }
}

} // namespace

void CDxfCodec::writePoint(CDxfGroupWriter& writer, const DxfPointData& data, const DxfAttributes& attributes)
{
    BeginEntity(writer, "POINT", "AcDbPoint", attributes);
    WriteXYZ(writer, 10, data.position);
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeLine(CDxfGroupWriter& writer, const DxfLineData& data, const DxfAttributes& attributes)
{
    BeginEntity(writer, "LINE", "AcDbLine", attributes);
    WriteXYZ(writer, 10, data.start);
    WriteXYZ(writer, 11, data.end);
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeSolid(CDxfGroupWriter& writer, const DxfTraceData& data, const DxfAttributes& attributes)
{
    BeginEntity(writer, "SOLID", "AcDbTrace", attributes);
    int code = 10;
    for (const DxfVector& corner : data.corners) {
        WriteXYZ(writer, code++, corner);
    }
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writePolyline(CDxfGroupWriter& writer, const DxfPolylineData& data,
                              const DxfAttributes& attributes)
{
    BeginEntity(writer, "LWPOLYLINE", "AcDbPolyline", attributes, Place::Before);
    writer.Write({{90, data.vertexCount}, {70, data.closed}});
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeVertex(CDxfGroupWriter& writer, const DxfVertexData& data)
{
    constexpr double smallestBulge = 1e-10;
    WriteXY(writer, 10, data.position);
    if (std::abs(data.bulge) > smallestBulge) {
        writer.dxfReal(42, data.bulge);
    }
}

void CDxfCodec::writeSpline(CDxfGroupWriter& writer, const DxfSplineData& data,
                            const DxfAttributes& attributes)
{
    BeginEntity(writer, "SPLINE", "AcDbSpline", attributes, Place::Before);
    writer.Write({{70, data.flags}, {71, data.degree}, {72, data.knotCount}, {73, data.controlPointCount}});
    writer.dxfInt(74, 0);
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeControlPoint(CDxfGroupWriter& writer, const DxfControlPointData& data)
{
    WriteXYZ(writer, 10, data);
}

void CDxfCodec::writeKnot(CDxfGroupWriter& writer, const DxfKnotData& data)
{
    writer.dxfReal(40, data.value);
}

void CDxfCodec::writeCircle(CDxfGroupWriter& writer, const DxfCircleData& data,
                            const DxfAttributes& attributes)
{
    BeginEntity(writer, "CIRCLE", "AcDbCircle", attributes);
    WriteXYZ(writer, 10, data.center);
    writer.dxfReal(40, data.radius);
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeArc(CDxfGroupWriter& writer, const DxfArcData& data, const DxfAttributes& attributes)
{
    BeginEntity(writer, "ARC", "AcDbCircle", attributes, Place::Between);
    WriteXYZ(writer, 10, data.center);
    writer.Write({{40, data.radius}, {100, "AcDbArc"}, {50, data.startDegrees}, {51, data.endDegrees}});
}

void CDxfCodec::writeEllipse(CDxfGroupWriter& writer, const DxfEllipseData& data,
                             const DxfAttributes& attributes)
{
    BeginEntity(writer, "ELLIPSE", "AcDbEllipse", attributes);
    WriteXYZ(writer, 10, data.center);
    WriteXYZ(writer, 11, data.majorAxis);
    writer.Write({{40, data.ratio}, {41, data.startParameter}, {42, data.endParameter}});
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeInsert(CDxfGroupWriter& writer, const DxfInsertData& data,
                            const DxfAttributes& attributes)
{
    if (!dxf::RequireName(data.blockName, "writeInsert", "Block")) {
        return;
    }
    BeginEntity(writer, "INSERT", "AcDbBlockReference", attributes);
    writer.dxfCString(2, data.blockName);
    WriteFlat(writer, 10, data.position);
    if (data.scale.x != 1 || data.scale.y != 1) {
        writer.Write({{41, data.scale.x}, {42, data.scale.y}, {43, data.scale.z}});
    }
    if (data.rotationDegrees != 0) {
        writer.dxfReal(50, data.rotationDegrees);
    }
    if (data.columns != 1 || data.rows != 1) {
        writer.Write({{70, data.columns}, {71, data.rows}});
    }
    if (data.columnSpacing != 0 || data.rowSpacing != 0) {
        writer.Write({{44, data.columnSpacing}, {45, data.rowSpacing}});
    }
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeText(CDxfGroupWriter& writer, const DxfTextData& data, const DxfAttributes& attributes)
{
    BeginEntity(writer, "TEXT", "AcDbText", attributes);
    WriteFlat(writer, 10, data.position);
    writer.Write({{40, data.height}, {1, data.text}, {50, Degrees(data.rotationRadians)}});
    writer.Write({{41, data.widthFactor}, {7, data.style}, {71, data.generationFlags}});
    writer.dxfInt(72, static_cast<int>(data.horizontal));
    WriteFlat(writer, 11, data.alignmentPoint);
    writer.dxfInt(73, static_cast<int>(data.vertical));
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeMText(CDxfGroupWriter& writer, const DxfMTextData& data, const DxfAttributes& attributes)
{
    BeginEntity(writer, "MTEXT", "AcDbMText", attributes);
    WriteFlat(writer, 10, data.position);
    writer.Write({{40, data.height}, {41, data.width}, {71, data.attachment}, {72, data.drawingDirection}});
    writer.Write({{1, data.text}, {7, data.style}, {50, Degrees(data.rotationRadians)}});
    writer.Write({{73, data.lineSpacingStyle}, {44, data.lineSpacingFactor}});
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeDimAligned(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                                const DxfDimAlignedData& data, const DxfAttributes& attributes)
{
    BeginDimension(writer, DxfDimensionKind::Aligned, "AcDbAlignedDimension", dimension, attributes);
    WriteDimensionPoints(writer, {data.first, data.second});
}

void CDxfCodec::writeDimLinear(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                               const DxfDimLinearData& data, const DxfAttributes& attributes)
{
    BeginDimension(writer, DxfDimensionKind::Linear, "AcDbAlignedDimension", dimension, attributes);
    WriteDimensionPoints(writer, {data.first, data.second});
    writer.Write({{50, Degrees(data.rotation)}, {100, "AcDbRotatedDimension"}});
}

void CDxfCodec::writeDimRadial(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                               const DxfDimRadialData& data, const DxfAttributes& attributes)
{
    BeginDimension(writer, DxfDimensionKind::Radial, "AcDbRadialDimension", dimension, attributes);
    WriteFlat(writer, 15, data.definitionPoint);
    writer.dxfReal(40, data.leaderLength);
}

void CDxfCodec::writeDimDiametric(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                                  const DxfDimDiametricData& data, const DxfAttributes& attributes)
{
    BeginDimension(writer, DxfDimensionKind::Diametric, "AcDbDiametricDimension", dimension, attributes);
    WriteFlat(writer, 15, data.definitionPoint);
    writer.dxfReal(40, data.leaderLength);
}

void CDxfCodec::writeDimAngular(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                                const DxfDimAngularData& data, const DxfAttributes& attributes)
{
    BeginDimension(writer, DxfDimensionKind::Angular, "AcDb2LineAngularDimension", dimension, attributes);
    WriteDimensionPoints(writer, {data.firstStart, data.firstEnd, data.secondEnd, data.arcPoint});
}

void CDxfCodec::writeDimAngular3P(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                                  const DxfDimAngular3PData& data, const DxfAttributes& attributes)
{
    BeginDimension(writer, DxfDimensionKind::Angular3P, "AcDb3PointAngularDimension", dimension, attributes);
    WriteDimensionPoints(writer, {data.first, data.second, data.vertex});
}

void CDxfCodec::writeLeader(CDxfGroupWriter& writer, const DxfLeaderData& data,
                            const DxfAttributes& attributes)
{
    BeginEntity(writer, "LEADER", "AcDbLeader", attributes, Place::Before);
    writer.Write({{3, "Standard"}, {71, data.arrowHead}, {72, static_cast<int>(data.path)}});
    writer.Write({{73, data.creation}, {74, data.hookLineDirection}, {75, data.hookLine}});
    writer.Write({{40, data.annotationHeight}, {41, data.annotationWidth}, {76, data.vertexCount}});
    WriteExtrusion(writer, data.extrusion);
}

void CDxfCodec::writeLeaderVertex(CDxfGroupWriter& writer, const DxfLeaderVertexData& data)
{
    WriteXY(writer, 10, data);
}

void CDxfCodec::writeHatch1(CDxfGroupWriter& writer, const DxfHatchData& data,
                            const DxfAttributes& attributes)
{
    BeginEntity(writer, "HATCH", "AcDbHatch", attributes, Place::Before);
    WriteXYZ(writer, 10, {});
    WriteXYZ(writer, 210, dxfDefaultExtrusion);
    writer.dxfCString(2, data.solid ? "SOLID" : data.patternName);
    writer.Write({{70, data.solid}, {71, 0}, {91, data.loopCount}});
}

void CDxfCodec::writeHatchLoop1(CDxfGroupWriter& writer, const DxfHatchLoopData& data)
{
    writer.Write({{92, 1}, {93, data.edgeCount}});
}

void CDxfCodec::writeHatchEdge(CDxfGroupWriter& writer, const DxfHatchEdgeData& data)
{
    writer.dxfInt(72, static_cast<int>(data.type));
    if (data.type == DxfEdgeType::Line) {
        WriteXY(writer, 10, data.start);
        WriteXY(writer, 11, data.end);
    } else if (data.type == DxfEdgeType::Arc) {
        WriteXY(writer, 10, data.center);
        writer.Write({{40, data.radius}, {50, Degrees(data.startRadians)}, {51, Degrees(data.endRadians)}});
        writer.dxfInt(73, data.counterClockwise);
    }
}

void CDxfCodec::writeHatchLoop2(CDxfGroupWriter& writer)
{
    writer.dxfInt(97, 0);
}

void CDxfCodec::writeHatch2(CDxfGroupWriter& writer, const DxfHatchData& data)
{
    writer.Write({{75, data.style}, {76, data.patternType}});
    if (!data.solid) {
        const bool hasLine = data.patternLineCount > 0;
        writer.Write({{52, data.patternDegrees}, {41, data.patternScale}, {77, data.patternDouble}});
        writer.dxfInt(78, hasLine);
        if (hasLine) {
            writer.Write({{53, data.lineDegrees}, {43, data.lineBase.x}, {44, data.lineBase.y}});
            writer.Write({{45, data.lineOffset.x}, {46, data.lineOffset.y}, {79, 0}});
        }
    }
    writer.dxfInt(98, 0);
    WriteExtrusion(writer, data.extrusion);
}

DxfHandle CDxfCodec::writeImage(CDxfGroupWriter& writer, const DxfImageData& data,
                                const DxfAttributes& attributes)
{
    BeginEntity(writer, "IMAGE", "AcDbRasterImage", attributes, Place::Before);
    writer.dxfInt(90, 0);
    WriteFlat(writer, 10, data.position);
    WriteFlat(writer, 11, data.u);
    WriteFlat(writer, 12, data.v);
    writer.dxfReal(13, data.width);
    writer.dxfReal(23, data.height);
    const DxfHandle definition = writer.TakeHandle();
    writer.Write({{340, definition}, {70, 15}, {280, 0}});
    writer.Write({{281, data.brightness}, {282, data.contrast}, {283, data.fade}});
    return definition;
}

} // namespace cartoview
