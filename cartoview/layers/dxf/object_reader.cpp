#include "cartoview/layers/dxf/object_reader.h"

#include "cartoview/dxf_codec.h"
#include "cartoview/layers/dxf/record_builders.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace cartoview::dxf {
namespace {

using enum DxfObjectType;

constexpr int commentCode = 999;

DxfObjectType TypeNamed(QByteArrayView name)
{
    static const std::unordered_map<std::string_view, DxfObjectType> types{
        {"$DIMTXT", DimensionTextHeight},
        {"LAYER", Layer},
        {"BLOCK", Block},
        {"ENDBLK", EndBlock},
        {"XLINE", XLine},
        {"POINT", Point},
        {"LINE", Line},
        {"POLYLINE", Polyline},
        {"LWPOLYLINE", LwPolyline},
        {"VERTEX", Vertex},
        {"SPLINE", Spline},
        {"ARC", Arc},
        {"CIRCLE", Circle},
        {"ELLIPSE", Ellipse},
        {"INSERT", Insert},
        {"TEXT", Text},
        {"MTEXT", MText},
        {"DIMENSION", Dimension},
        {"LEADER", Leader},
        {"HATCH", Hatch},
        {"ATTRIB", Attrib},
        {"IMAGE", Image},
        {"IMAGEDEF", ImageDef},
        {"TRACE", Trace},
        {"SOLID", Solid},
        {"SEQEND", SequenceEnd},
    };
    const auto found = types.find(std::string_view(name.begin(), name.end()));
    if (found != types.end()) {
        return found->second;
    }
    return name.startsWith('$') ? Variable : Unknown;
}

} // namespace

void ObjectReader::Restart(DxfObjectType type)
{
    type_ = type;
    groups_.Clear();
    vertices_.Clear();
    loops_.Clear();
    announcedKnots_ = 0;
    knotCount_ = 0;
}

bool ObjectReader::Take(CDxfRecordSink& sink, int code, QByteArrayView value)
{
    if (BeginsObject(code)) {
        const DxfObjectType ended = type_;
        const DxfObjectType next = TypeNamed(value);
        sink.SetAttributes(ended == Layer ? ReadLayerAttributes(groups_) : ReadAttributes(groups_));
        Deliver(sink);
        Restart(next);
        if (ended == Vertex && next != Vertex) {
            sink.endEntity();
        }
        return true;
    }
    if (code == commentCode) {
        NoteComment(value);
    } else if (code > 0 && code < GroupTable::codeCount && !Collect(sink, code, value)) {
        groups_.Store(code, value);
    }
    return false;
}

/// One family of writers signs its files, and up to a certain version wrote MTEXT angles in radians.
void ObjectReader::NoteComment(QByteArrayView comment)
{
    constexpr QByteArrayView signature("quorix");
    constexpr int lastVersionWithRadians = 0x02'00'02'00;
    if (comment.startsWith(signature)) {
        const int version =
            CDxfCodec::getLibVersion(comment.sliced(std::min(signature.size() + 1, comment.size())));
        mTextAnglesAreRadians_ = version > 0 && version <= lastVersionWithRadians;
    }
}

bool ObjectReader::Collect(CDxfRecordSink& sink, int code, QByteArrayView value)
{
    switch (type_) {
    case LwPolyline:
        return handleLWPolylineData(code, value);
    case Spline:
        return handleSplineData(code, value);
    case MText:
        return handleMTextData(sink, code, value);
    case Leader:
        return handleLeaderData(code, value);
    case Hatch:
        return handleHatchData(code, value);
    default:
        return false;
    }
}

bool ObjectReader::handleLWPolylineData(int code, QByteArrayView value)
{
    constexpr int countCode = 90;
    constexpr int bulgeCode = 42;
    if (code == bulgeCode) {
        vertices_.SetBulge(value);
        return true;
    }
    return vertices_.Take(countCode, code, value);
}

bool ObjectReader::handleSplineData(int code, QByteArrayView value)
{
    constexpr int knotCountCode = 72;
    constexpr int knotCode = 40;
    constexpr int controlPointCountCode = 73;
    if (code == knotCountCode) {
        announcedKnots_ = CDxfCodec::toInt(value);
        knotCount_ = 0;
        return true;
    }
    if (code == knotCode) {
        knotCount_ += knotCount_ < announcedKnots_ ? 1 : 0;
        return true;
    }
    return vertices_.Take(controlPointCountCode, code, value);
}

bool ObjectReader::handleMTextData(CDxfRecordSink& sink, int code, QByteArrayView value)
{
    constexpr int chunkCode = 3;
    if (code == chunkCode) {
        sink.addMTextChunk(value.toByteArray());
    }
    return code == chunkCode;
}

bool ObjectReader::handleLeaderData(int code, QByteArrayView value)
{
    constexpr int countCode = 76;
    return vertices_.Take(countCode, code, value);
}

bool ObjectReader::handleHatchData(int code, QByteArrayView value)
{
    constexpr int boundaryFlagsCode = 92;
    constexpr int polylineFlag = 2;
    return loops_.Take(code, value, (groups_.Get<int>(boundaryFlagsCode) & polylineFlag) != 0);
}

void ObjectReader::Deliver(CDxfRecordSink& sink) const
{
    switch (type_) {
    case DimensionTextHeight:
        return sink.SetDimTxtHigh(groups_.Get<double>(40));
    case Layer:
        return sink.addLayer(ReadLayer(groups_));
    case Block:
        return sink.addBlock(ReadBlock(groups_));
    case EndBlock:
        return sink.endBlock();
    case Point:
        return sink.addPoint(ReadPoint(groups_));
    case Line:
        return sink.addLine(ReadLine(groups_));
    case XLine:
        return sink.addXLine(ReadXLine(groups_));
    case Polyline:
    case LwPolyline:
        return addPolyline(sink);
    case Vertex:
        return sink.addVertex(ReadVertex(groups_));
    case Spline:
        return addSpline(sink);
    case Arc:
        return sink.addArc(ReadArc(groups_));
    case Circle:
        return sink.addCircle(ReadCircle(groups_));
    case Ellipse:
        return sink.addEllipse(ReadEllipse(groups_));
    case Insert:
        return sink.addInsert(ReadInsert(groups_));
    case Text:
        return sink.addText(ReadText(groups_));
    case Attrib:
        return sink.addText(ReadAttrib(groups_));
    case MText:
        return sink.addMText(ReadMText(groups_, mTextAnglesAreRadians_));
    case Dimension:
        return addDimension(sink);
    case Leader:
        return addLeader(sink);
    case Hatch:
        return addHatch(sink);
    case Image:
        sink.addImage(ReadImage(groups_));
        return sink.endEntity();
    case Trace:
        return sink.addTrace(ReadTrace(groups_));
    case Solid:
        return sink.addSolid(ReadSolid(groups_));
    case SequenceEnd:
        return sink.endSequence();
    default:
        return;
    }
}

void ObjectReader::addPolyline(CDxfRecordSink& sink) const
{
    const DxfPolylineData polyline = ReadPolyline(groups_, vertices_.Count());
    sink.addPolyline(polyline);
    if (type_ == Polyline) {
        return; // its vertices are objects of their own
    }
    for (const DxfVertexData& vertex : vertices_.Vertices()) {
        sink.addVertex(vertex);
    }
    if (polyline.closed && vertices_.Count() > 0) {
        sink.addVertex(vertices_.Vertices().front());
    }
    sink.endEntity();
}

void ObjectReader::addSpline(CDxfRecordSink& sink) const
{
    sink.addSpline(ReadSpline(groups_, knotCount_, vertices_.Count()));
    for (const DxfVertexData& vertex : vertices_.Vertices()) {
        sink.addControlPoint(vertex.position);
    }
}

void ObjectReader::addDimension(CDxfRecordSink& sink) const
{
    constexpr int kindMask = 7;
    const auto blockName = groups_.Get<QString>(2);
    const DxfDimensionData dimension = getDimData(groups_);
    sink.SetDimBlk(blockName);
    switch (static_cast<DxfDimensionKind>(dimension.type & kindMask)) {
    case DxfDimensionKind::Linear:
        return sink.addDimLinear(dimension, ReadDimLinear(groups_));
    case DxfDimensionKind::Aligned:
        return sink.addDimAlign(dimension, ReadDimAligned(groups_));
    case DxfDimensionKind::Angular:
        return sink.addDimAngular(dimension, ReadDimAngular(groups_));
    case DxfDimensionKind::Diametric:
        return sink.addDimDiametric(dimension, ReadDimRadial(groups_));
    case DxfDimensionKind::Radial:
        return sink.addDimRadial(dimension, ReadDimRadial(groups_));
    case DxfDimensionKind::Angular3P:
        return sink.addDimAngular3P(dimension, ReadDimAngular3P(groups_));
    default:
        sink.addDimensionInsert(blockName);
    }
}

void ObjectReader::addLeader(CDxfRecordSink& sink) const
{
    sink.addLeader(ReadLeader(groups_, vertices_.Count()));
    for (const DxfVertexData& vertex : vertices_.Vertices()) {
        sink.addLeaderVertex(vertex.position);
    }
}

void ObjectReader::addHatch(CDxfRecordSink& sink) const
{
    sink.addHatch(ReadHatch(groups_, static_cast<int>(loops_.Loops().size())));
    for (const LoopCollector::Loop& loop : loops_.Loops()) {
        sink.addHatchLoop({static_cast<int>(loop.size())});
        for (const DxfHatchEdgeData& edge : loop) {
            sink.addHatchEdge(edge);
        }
    }
    sink.endEntity();
}

} // namespace cartoview::dxf
