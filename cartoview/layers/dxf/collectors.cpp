#include "cartoview/layers/dxf/collectors.h"

#include "cartoview/dxf_codec.h"
#include "geodesy/angles.h"

#include <algorithm>
#include <array>

namespace cartoview::dxf {
namespace {

constexpr int loopCountCode = 91;
constexpr int edgeCountCode = 93;
constexpr int edgeTypeCode = 72;
constexpr std::array edgeFieldCodes{10, 20, 11, 21, 40, 50, 51, 73};

void SetLineField(DxfHatchEdgeData& edge, int code, double value)
{
    if (code == 10) {
        edge.start.x = value;
    } else if (code == 20) {
        edge.start.y = value;
    } else if (code == 11) {
        edge.end.x = value;
    } else if (code == 21) {
        edge.end.y = value;
        edge.defined = true;
    }
}

void SetArcField(DxfHatchEdgeData& edge, int code, double value)
{
    if (code == 10) {
        edge.center.x = value;
    } else if (code == 20) {
        edge.center.y = value;
    } else if (code == 40) {
        edge.radius = value;
    } else if (code == 50) {
        edge.startRadians = geodesy::Radians(value);
    } else if (code == 51) {
        edge.endRadians = geodesy::Radians(value);
    } else if (code == 73) {
        edge.counterClockwise = value != 0;
        edge.defined = true;
    }
}

} // namespace

bool VertexCollector::Take(int countCode, int code, QByteArrayView value)
{
    if (code == countCode) {
        vertices_.clear();
        announced_ = CDxfCodec::toInt(value);
        return true;
    }
    if (code != 10 && code != 20 && code != 30) {
        return false;
    }
    if (code == 10 && Count() < announced_) {
        vertices_.emplace_back();
    }
    if (!vertices_.empty()) {
        constexpr std::array axes{&DxfVector::x, &DxfVector::y, &DxfVector::z};
        vertices_.back().position.*axes[code / 10 - 1] = CDxfCodec::toReal(value);
    }
    return true;
}

void VertexCollector::SetBulge(QByteArrayView value)
{
    if (!vertices_.empty()) {
        vertices_.back().bulge = CDxfCodec::toReal(value);
    }
}

void VertexCollector::Clear()
{
    vertices_.clear();
    announced_ = 0;
}

bool LoopCollector::Take(int code, QByteArrayView value, bool inPolylineBoundary)
{
    if (code == loopCountCode && CDxfCodec::toInt(value) > 0) {
        Clear();
        announcedLoops_ = CDxfCodec::toInt(value);
        return true;
    }
    if (code == edgeCountCode && CDxfCodec::toInt(value) > 0) {
        BeginLoop(CDxfCodec::toInt(value));
        return true;
    }
    if (loops_.empty() || inSurplusLoop_ || inPolylineBoundary) {
        return false;
    }

    Loop& loop = loops_.back();
    if (code == edgeTypeCode && std::ssize(loop) < announcedEdges_) {
        loop.push_back({.type = static_cast<DxfEdgeType>(CDxfCodec::toInt(value))});
        return true;
    }
    if (loop.empty() || std::ranges::find(edgeFieldCodes, code) == edgeFieldCodes.end()) {
        return false;
    }
    DxfHatchEdgeData& edge = loop.back();
    if (!edge.defined && edge.type == DxfEdgeType::Line) {
        SetLineField(edge, code, CDxfCodec::toReal(value));
    } else if (!edge.defined && edge.type == DxfEdgeType::Arc) {
        SetArcField(edge, code, CDxfCodec::toReal(value));
    }
    return true;
}

void LoopCollector::BeginLoop(int edgeCount)
{
    inSurplusLoop_ = std::ssize(loops_) >= announcedLoops_;
    if (!inSurplusLoop_) {
        loops_.emplace_back();
        announcedEdges_ = edgeCount;
    }
}

} // namespace cartoview::dxf
