#include "cartoview/layers/dxf/record_builders.h"

#include "cartoview/layers/dxf/color_numbers.h"
#include "cartoview/vector.h"
#include "geodesy/angles.h"

#include <QStringList>

#include <algorithm>

namespace cartoview::dxf {
namespace {

constexpr int extrusionCode = 210;

} // namespace

DxfAttributes ReadAttributes(const GroupTable& groups)
{
    DxfAttributes data{QStringLiteral("0"), DxfAttributes::colorByLayer, DxfAttributes::widthByLayer};
    groups.Read(8, data.layer);
    groups.Read(62, data.color);
    groups.Read(39, data.width);
    groups.Read(370, data.width);
    groups.Read(6, data.lineType);
    int space = 0;
    groups.Read(67, space);
    data.inPaperSpace = space == 1;
    return data;
}

DxfAttributes ReadLayerAttributes(const GroupTable& groups)
{
    DxfAttributes data = ReadAttributes(groups);
    if (data.color == DxfAttributes::colorByLayer || data.color == DxfAttributes::colorByBlock) {
        data.color = foregroundColor;
    }
    data.width = std::max(data.width, 0);
    if (QStringList{"BYLAYER", "BYBLOCK"}.contains(data.lineType, Qt::CaseInsensitive)) {
        data.lineType = "CONTINUOUS";
    }
    return data;
}

DxfLayerData ReadLayer(const GroupTable& groups)
{
    DxfLayerData data;
    groups.Read(2, data.name);
    groups.Read(70, data.flags);
    return data;
}

DxfBlockData ReadBlock(const GroupTable& groups)
{
    DxfBlockData data;
    groups.Read(2, data.name);
    groups.Read(70, data.flags);
    groups.Read(10, data.base);
    return data;
}

DxfPointData ReadPoint(const GroupTable& groups)
{
    DxfPointData data;
    groups.Read(10, data.position);
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfLineData ReadLine(const GroupTable& groups)
{
    DxfLineData data = ReadXLine(groups);
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfLineData ReadXLine(const GroupTable& groups)
{
    DxfLineData data;
    groups.Read(10, data.start);
    groups.Read(11, data.end);
    return data;
}

DxfArcData ReadArc(const GroupTable& groups)
{
    DxfArcData data;
    groups.Read(10, data.center);
    groups.Read(40, data.radius);
    groups.Read(50, data.startDegrees);
    groups.Read(51, data.endDegrees);
    return data;
}

DxfCircleData ReadCircle(const GroupTable& groups)
{
    DxfCircleData data;
    groups.Read(10, data.center);
    groups.Read(40, data.radius);
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfEllipseData ReadEllipse(const GroupTable& groups)
{
    DxfEllipseData data;
    groups.Read(10, data.center);
    groups.Read(11, data.majorAxis);
    groups.Read(40, data.ratio);
    groups.Read(41, data.startParameter);
    groups.Read(42, data.endParameter);
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfPolylineData ReadPolyline(const GroupTable& groups, int vertexCount)
{
    DxfPolylineData data{.vertexCount = vertexCount};
    groups.Read(71, data.meshM);
    groups.Read(72, data.meshN);
    groups.Read(70, data.flags);
    groups.Read(43, data.constantWidth);
    groups.Read(extrusionCode, data.extrusion);
    data.closed = (data.flags & DxfPolylineData::closedFlag) != 0;
    return data;
}

DxfVertexData ReadVertex(const GroupTable& groups)
{
    DxfVertexData data;
    groups.Read(10, data.position);
    groups.Read(42, data.bulge);
    return data;
}

DxfSplineData ReadSpline(const GroupTable& groups, int knotCount, int controlPointCount)
{
    DxfSplineData data{.knotCount = knotCount, .controlPointCount = controlPointCount};
    groups.Read(71, data.degree);
    groups.Read(70, data.flags);
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfInsertData ReadInsert(const GroupTable& groups)
{
    DxfInsertData data;
    groups.Read(2, data.blockName);
    groups.Read(10, data.position);
    groups.Read(41, data.scale.x);
    groups.Read(42, data.scale.y);
    groups.Read(43, data.scale.z);
    groups.Read(50, data.rotationDegrees);
    groups.Read(70, data.columns);
    groups.Read(71, data.rows);
    groups.Read(44, data.columnSpacing);
    groups.Read(45, data.rowSpacing);
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfTraceData ReadSolid(const GroupTable& groups)
{
    DxfTraceData data;
    int code = 10;
    for (DxfVector& corner : data.corners) {
        groups.Read(code++, corner);
    }
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfTraceData ReadTrace(const GroupTable& groups)
{
    return {ReadSolid(groups).corners, {}};
}

DxfMTextData ReadMText(const GroupTable& groups, bool angleIsRadians)
{
    DxfMTextData data;
    groups.Read(10, data.position);
    groups.Read(40, data.height);
    groups.Read(41, data.width);
    groups.Read(71, data.attachment);
    groups.Read(72, data.drawingDirection);
    groups.Read(73, data.lineSpacingStyle);
    groups.Read(44, data.lineSpacingFactor);
    groups.Read(1, data.text);
    groups.Read(7, data.style);
    groups.Read(extrusionCode, data.extrusion);
    data.lastChunk = groups.Bytes(1).toByteArray();
    if (groups.Has(50)) {
        const auto angle = groups.Get<double>(50);
        data.rotationRadians = angleIsRadians ? angle : geodesy::Radians(angle);
    } else if (groups.Has(11) && groups.Has(21)) {
        data.rotationRadians = CVector(groups.Get<double>(11), groups.Get<double>(21)).angle();
    }
    return data;
}

DxfTextData ReadText(const GroupTable& groups)
{
    DxfTextData data;
    groups.Read(10, data.position);
    groups.Read(11, data.alignmentPoint);
    groups.Read(40, data.height);
    groups.Read(41, data.widthFactor);
    groups.Read(71, data.generationFlags);
    groups.Read(72, data.horizontal);
    groups.Read(73, data.vertical);
    groups.Read(1, data.text);
    groups.Read(7, data.style);
    groups.Read(extrusionCode, data.extrusion);
    data.rotationRadians = geodesy::Radians(groups.Get<double>(50));
    return data;
}

DxfTextData ReadAttrib(const GroupTable& groups)
{
    DxfTextData data = ReadText(groups);
    data.vertical = groups.Get<DxfJustifyY>(74);
    return data;
}

DxfDimensionData getDimData(const GroupTable& groups)
{
    DxfDimensionData data;
    groups.Read(10, data.definitionPoint);
    groups.Read(11, data.textMiddle);
    groups.Read(70, data.type);
    groups.Read(71, data.attachment);
    groups.Read(72, data.lineSpacingStyle);
    groups.Read(41, data.lineSpacingFactor);
    groups.Read(1, data.text);
    groups.Read(3, data.style);
    groups.Read(53, data.textRotationDegrees);
    return data;
}

DxfDimAlignedData ReadDimAligned(const GroupTable& groups)
{
    DxfDimAlignedData data;
    groups.Read(13, data.first);
    groups.Read(14, data.second);
    return data;
}

DxfDimLinearData ReadDimLinear(const GroupTable& groups)
{
    DxfDimLinearData data;
    groups.Read(13, data.first);
    groups.Read(14, data.second);
    groups.Read(50, data.rotation);
    groups.Read(52, data.obliqueDegrees);
    return data;
}

DxfDimRadialData ReadDimRadial(const GroupTable& groups)
{
    DxfDimRadialData data;
    groups.Read(15, data.definitionPoint);
    groups.Read(40, data.leaderLength);
    return data;
}

DxfDimAngularData ReadDimAngular(const GroupTable& groups)
{
    DxfDimAngularData data;
    groups.Read(13, data.firstStart);
    groups.Read(14, data.firstEnd);
    groups.Read(15, data.secondEnd);
    groups.Read(16, data.arcPoint);
    return data;
}

DxfDimAngular3PData ReadDimAngular3P(const GroupTable& groups)
{
    DxfDimAngular3PData data;
    groups.Read(13, data.first);
    groups.Read(14, data.second);
    groups.Read(15, data.vertex);
    return data;
}

DxfLeaderData ReadLeader(const GroupTable& groups, int vertexCount)
{
    DxfLeaderData data{.vertexCount = vertexCount};
    groups.Read(71, data.arrowHead);
    groups.Read(72, data.path);
    groups.Read(73, data.creation);
    groups.Read(74, data.hookLineDirection);
    groups.Read(75, data.hookLine);
    groups.Read(40, data.annotationHeight);
    groups.Read(41, data.annotationWidth);
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfHatchData ReadHatch(const GroupTable& groups, int loopCount)
{
    DxfHatchData data{.loopCount = loopCount};
    groups.Read(70, data.solid);
    groups.Read(41, data.patternScale);
    groups.Read(52, data.patternDegrees);
    groups.Read(2, data.patternName);
    groups.Read(75, data.style);
    groups.Read(76, data.patternType);
    groups.Read(77, data.patternDouble);
    groups.Read(78, data.patternLineCount);
    groups.Read(53, data.lineDegrees);
    groups.Read(43, data.lineBase.x);
    groups.Read(44, data.lineBase.y);
    groups.Read(45, data.lineOffset.x);
    groups.Read(46, data.lineOffset.y);
    groups.Read(extrusionCode, data.extrusion);
    return data;
}

DxfImageData ReadImage(const GroupTable& groups)
{
    DxfImageData data;
    groups.Read(340, data.reference);
    groups.Read(10, data.position);
    groups.Read(11, data.u);
    groups.Read(12, data.v);
    groups.Read(13, data.width);
    groups.Read(23, data.height);
    groups.Read(281, data.brightness);
    groups.Read(282, data.contrast);
    groups.Read(283, data.fade);
    return data;
}

} // namespace cartoview::dxf
