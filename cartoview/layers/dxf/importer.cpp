#include "cartoview/layers/dxf/importer.h"

#include "cartoview/dxf_text.h"
#include "cartoview/layers/dxf/angular_dimension.h"
#include "cartoview/layers/dxf/color_numbers.h"
#include "cartoview/layers/dxf/curves.h"
#include "geodesy/angles.h"
#include "platform/cp936.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace cartoview::dxf {
namespace {

CVector SurveyPoint(const DxfVector& point)
{
    return Swapped(Flat(point));
}

/// The contents of these blocks are drawn where they stand.
bool IsNoDefinition(const QString& blockName)
{
    static const QStringList spaces{"*model_space", "*paper_space", "*paper_space0",
                                    "$model_space", "$paper_space", "$paper_space0"};
    return spaces.contains(blockName, Qt::CaseInsensitive) || blockName == u"t1";
}

bool IsPaperSpace(const QString& blockName)
{
    return blockName.startsWith(u"*paper_space", Qt::CaseInsensitive) ||
           blockName.startsWith(u"$paper_space", Qt::CaseInsensitive);
}

// Attachment points are numbered row by row: the start of the row plus the column.
constexpr int topRow = 0;
constexpr int middleRow = 3;
constexpr int bottomRow = 6;
constexpr int leftColumn = 1;
constexpr int centerColumn = 2;
constexpr int rightColumn = 3;

/// Texts of the middle row hang centred below their position.
Qt::Alignment AlignmentOf(int attachment)
{
    if (attachment > middleRow && attachment <= bottomRow) {
        return Qt::AlignHCenter | Qt::AlignTop;
    }
    const Qt::Alignment vertical = attachment > bottomRow ? Qt::AlignBottom : Qt::AlignTop;
    switch (attachment % rightColumn) {
    case 0:
        return vertical | Qt::AlignRight;
    case centerColumn:
        return vertical | Qt::AlignHCenter;
    default:
        return vertical | Qt::AlignLeft;
    }
}

int AttachmentOf(const DxfTextData& text)
{
    int row = bottomRow;
    if (text.vertical == DxfJustifyY::Top) {
        row = topRow;
    } else if (text.vertical == DxfJustifyY::Middle) {
        row = middleRow;
    }
    switch (text.horizontal) {
    case DxfJustifyX::Right:
        return row + rightColumn;
    case DxfJustifyX::Center:
    case DxfJustifyX::Middle:
    case DxfJustifyX::Aligned:
    case DxfJustifyX::Fit:
        return row + centerColumn;
    default:
        return row + leftColumn;
    }
}

DxfMTextData AsMText(const DxfTextData& text)
{
    DxfMTextData data{.position = text.alignmentPoint,
                      .height = text.height,
                      .attachment = AttachmentOf(text),
                      .text = text.text,
                      .rotationRadians = text.rotationRadians};
    if (text.horizontal == DxfJustifyX::Left && text.vertical == DxfJustifyY::Baseline) {
        data.position = text.position;
    } else if (text.horizontal == DxfJustifyX::Aligned || text.horizontal == DxfJustifyX::Fit) {
        const CVector middle = Flat(text.position).lerp(Flat(text.alignmentPoint), 0.5);
        data.position = {middle.x, middle.y};
        data.rotationRadians = Flat(text.position).angleTo(Flat(text.alignmentPoint));
    }
    const bool isMirrored =
        text.generationFlags == 2 || text.generationFlags == 4 || text.generationFlags == 6;
    if (isMirrored) {
        data.rotationRadians += geodesy::pi;
    }
    return data;
}

} // namespace

Importer::Importer(std::vector<CMap_DXFLayer>& buckets, const DxfExtent& extent, qint64 copyAllowance)
    : buckets_(buckets), extent_(extent), copyAllowance_(copyAllowance)
{
    for (std::size_t index = 0; index < buckets_.size(); ++index) {
        bucketIndexes_.insert(buckets_[index].GetLayerName(), index);
    }
}

void Importer::File(int color, const QString& layer, Record record, Space space)
{
    if (!IsFinite(record)) {
        return;
    }
    if (openBlock_) {
        openBlock_->AddData(color, std::move(record));
        return;
    }
    if (space == Space::Model && !inPaperSpaceBlock_) {
        modelSpace_.Add(ExtentOf(record));
    }
    if (color == DxfAttributes::colorByLayer) {
        color = layerColors_.value(layer, color);
    }
    GetActiveLayer(color == DxfAttributes::colorByBlock ? foregroundColor : color).AddData(std::move(record));
}

void Importer::FileCurve(std::vector<CVector> points, const DxfAttributes& attributes)
{
    FileCurve(std::move(points), attributes, SpaceOf(attributes.inPaperSpace));
}

void Importer::FileCurve(std::vector<CVector> points, const DxfAttributes& attributes, Space space)
{
    if (!points.empty()) {
        File(attributes.color, attributes.layer, CMap_DXFLineData{Swapped(std::move(points))}, space);
    }
}

CMap_DXFLayer& Importer::GetActiveLayer(int color)
{
    const std::size_t index = bucketIndexes_.value(color, buckets_.size());
    if (index == buckets_.size()) {
        buckets_.emplace_back(color);
        bucketIndexes_.insert(color, index);
    }
    return buckets_[index];
}

void Importer::addBlock(const DxfBlockData& data)
{
    endSpline();
    if (openBlock_) {
        return;
    }
    if (IsNoDefinition(data.name)) {
        inPaperSpaceBlock_ = IsPaperSpace(data.name);
    } else {
        openBlock_.emplace(data, Attributes().color);
    }
}

void Importer::endBlock()
{
    endSpline();
    inPaperSpaceBlock_ = false;
    if (openBlock_) {
        const QString key = openBlock_->GetBlockName().toLower();
        blocks_.try_emplace(key, std::move(*openBlock_));
        openBlock_.reset();
    }
}

CMap_DXFBlock* Importer::GetBlock(const QString& name)
{
    const auto found = blocks_.find(name.toLower());
    return found == blocks_.end() ? nullptr : &found->second;
}

void Importer::addInsert(const DxfInsertData& data)
{
    endSpline();
    const CMap_DXFBlock* block = GetBlock(data.blockName);
    if (block == nullptr || RanOutOfAllowance()) {
        return;
    }
    const bool passesColorOn = !openBlock_ && block->GetColor() > 0 && block->GetColor() < colorCount;
    const int byBlockColor = passesColorOn ? block->GetColor() : DxfAttributes::colorByBlock;
    block->Insert(data, [&](int color, Record copy) {
        copyAllowance_ -= SizeOf(copy);
        File(color == DxfAttributes::colorByBlock ? byBlockColor : color, Attributes().layer, std::move(copy),
             SpaceOf(Attributes().inPaperSpace));
        return !RanOutOfAllowance();
    });
}

void Importer::addPoint(const DxfPointData& data)
{
    File(CMap_DXFPointData{SurveyPoint(data.position)});
}

void Importer::addLine(const DxfLineData& data)
{
    FileCurve({Flat(data.start), Flat(data.end)}, Attributes());
}

void Importer::addXLine(const DxfLineData& data)
{
    // It reaches across the stated extent, and so cannot add to it.
    FileCurve(LineAcross(Flat(data.start), Flat(data.end), extent_), Attributes(), Space::Nowhere);
}

void Importer::addArc(const DxfArcData& data)
{
    constexpr double smallestDegrees = 1e-6;
    if (std::abs(data.endDegrees - data.startDegrees) > smallestDegrees) {
        addEllipse({data.center,
                    {data.radius},
                    1,
                    geodesy::Radians(data.startDegrees),
                    geodesy::Radians(data.endDegrees)});
    }
}

void Importer::addCircle(const DxfCircleData& data)
{
    const double radius = std::abs(data.radius);
    File(CMap_DXFEllipseData{SurveyPoint(data.center), radius, radius});
}

void Importer::addEllipse(const DxfEllipseData& data)
{
    const CMap_DXFArcData ellipse(data.ratio, Flat(data.majorAxis), Flat(data.center));
    FileCurve(ellipse.Sample(data.startParameter, data.endParameter), Attributes());
}

void Importer::addSolid(const DxfTraceData& data)
{
    CMap_DXFPlaneData plane{{}, true};
    for (const int corner : {0, 1, 3, 2}) {
        plane.vertices.push_back(SurveyPoint(data.corners[corner]));
    }
    File(std::move(plane));
}

void Importer::addPolyline(const DxfPolylineData& data)
{
    polyline_ = Polyline{Attributes().color, data.closed, Attributes().inPaperSpace};
    polyline_->vertices.reserve(data.vertexCount + (data.closed ? 1 : 0));
}

void Importer::addVertex(const DxfVertexData& data)
{
    if (polyline_) {
        polyline_->vertices.push_back(Flat(data.position));
    }
}

void Importer::endEntity()
{
    std::optional<Polyline> polyline = std::exchange(polyline_, std::nullopt);
    if (!polyline || polyline->vertices.empty()) {
        return;
    }
    std::vector<CVector> vertices = Swapped(std::move(polyline->vertices));
    const Space space = SpaceOf(polyline->inPaperSpace);
    if (polyline->closed) {
        File(polyline->color, Attributes().layer, CMap_DXFPlaneData{std::move(vertices)}, space);
    } else {
        File(polyline->color, Attributes().layer, CMap_DXFLineData{std::move(vertices)}, space);
    }
}

void Importer::addSpline(const DxfSplineData& data)
{
    endSpline();
    spline_ = Spline{Attributes(), data.degree, (data.flags & DxfSplineData::closedFlag) != 0};
}

void Importer::addControlPoint(const DxfControlPointData& data)
{
    if (spline_) {
        spline_->controlPoints.push_back(Flat(data));
    }
}

void Importer::endSpline()
{
    if (spline_) {
        FileCurve(SampleSpline(spline_->controlPoints, spline_->degree, spline_->closed),
                  spline_->attributes);
        spline_.reset();
    }
}

void Importer::addLeader(const DxfLeaderData& data)
{
    constexpr int cubic = 3;
    polyline_.reset();
    endSpline();
    leaderVerticesLeft_ = data.vertexCount;
    if (data.path == DxfLeaderPath::Straight) {
        addPolyline({.vertexCount = data.vertexCount});
    } else if (data.path == DxfLeaderPath::Spline) {
        addSpline({.degree = std::min(cubic, data.vertexCount - 1)});
    }
}

void Importer::addLeaderVertex(const DxfLeaderVertexData& data)
{
    // At most one of the two is in progress.
    addVertex({data});
    addControlPoint(data);
    if (--leaderVerticesLeft_ == 0) {
        endEntity();
        endSpline();
    }
}

void Importer::addHatchLoop(const DxfHatchLoopData& data)
{
    hatchLoop_ = HatchLoop{data.edgeCount};
}

void Importer::addHatchEdge(const DxfHatchEdgeData& data)
{
    if (!std::isfinite(data.startRadians) || !std::isfinite(data.endRadians)) {
        hatchLoop_.reset();
    }
    if (!hatchLoop_) {
        return;
    }
    std::vector<CVector>& vertices = hatchLoop_->vertices;
    const std::vector<CVector> points = HatchEdgePoints(data);
    vertices.insert(vertices.end(), points.begin(), points.end());
    if (--hatchLoop_->edgesLeft > 0) {
        return;
    }
    if (vertices.size() >= 3) {
        File(CMap_DXFPlaneData{Swapped(std::move(vertices)), true});
    }
    hatchLoop_.reset();
}

void Importer::addMText(const DxfMTextData& data)
{
    const QByteArray chunks = std::exchange(textChunks_, {});
    FileText(data,
             PlainTextOf(chunks.isEmpty() ? data.text : platform::DecodeCp936(chunks + data.lastChunk)));
}

void Importer::addText(const DxfTextData& data)
{
    textChunks_.clear();
    const DxfMTextData text = AsMText(data);
    FileText(text, text.text);
}

void Importer::FileText(const DxfMTextData& data, const QString& text)
{
    if (!text.isEmpty()) {
        File(CMap_DXFTextData{SurveyPoint(data.position), text, AlignmentOf(data.attachment), data.height,
                              geodesy::Degrees(data.rotationRadians)});
    }
}

bool Importer::addDimensionInsert(const QString& name)
{
    CMap_DXFBlock* block = name.isEmpty() ? nullptr : GetBlock(name);
    if (block == nullptr) {
        return false;
    }
    // A dimension's block is already where it belongs.
    block->SetColor(Attributes().color);
    addInsert({.blockName = name, .position = block->Base()});
    return true;
}

void Importer::addDimAngular(const DxfDimensionData& dimension, const DxfDimAngularData& data)
{
    if (InsertDimension()) {
        return;
    }
    if (const auto picture = BuildAngularDimension(dimension, data, dimensionTextHeight_)) {
        addEllipse(picture->arc);
        for (const DxfLineData& line : picture->extensionLines) {
            addLine(line);
        }
        addMText(picture->text);
    }
}

} // namespace cartoview::dxf
