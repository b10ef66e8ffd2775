#include "cartoview/layers/dxf/dxf_layer.h"

#include "cartoview/layers/dxf/importer.h"

#include <algorithm>

namespace cartoview {
namespace {

/// Bytes for the copies of blocks: ample for any real drawing of that many kilobytes.
qint64 CopyAllowance(int fileKilobytes)
{
    constexpr qint64 megabyte = 1 << 20;
    return std::min<qint64>(256 + fileKilobytes, 2048) * megabyte;
}

} // namespace

CMap_DXF::CMap_DXF(LayerContext context) : LayerSource(std::move(context))
{
    Release();
}

void CMap_DXF::SetMapItem(const MapConfigItem& item)
{
    MapConfigItem own = item;
    own.geometryType = GetMapItem().geometryType;
    LayerSource::SetMapItem(own);
}

bool CMap_DXF::Load(const LoadProgress& progress)
{
    const MapConfigItem configured = GetMapItem();
    if (!Open()) {
        return false;
    }
    Import(progress);
    SetMapItem(configured); // `Open` has reset it, and the facade reads it back
    return true;
}

bool CMap_DXF::Open()
{
    Release();
    const auto extent = codec_.GetFileExt(GetFileName());
    extent_ = extent.value_or(DxfExtent{});
    return extent.has_value();
}

bool CMap_DXF::Import(const LoadProgress& progress)
{
    dxf::Importer importer(buckets_, extent_, CopyAllowance(GetLength()));
    if (!codec_.in(GetFileName(), importer, progress)) {
        Release();
        return false;
    }
    importer.Finish();
    if (importer.RanOutOfAllowance()) {
        Report({"图块展开后的数据量过大,部分图块未显示!\n" + GetFileName(), {}, platform::Icon::Warning});
    }
    return true;
}

void CMap_DXF::Release()
{
    extent_ = {};
    buckets_.clear();
    const MapConfigItem& item = GetMapItem();
    LayerSource::SetMapItem({.name = item.name,
                             .path = item.path,
                             .stylePath = item.stylePath,
                             .kind = LayerKind::Dxf,
                             .width = 1,
                             .fill = item.fill,
                             .labelHeight = item.labelHeight,
                             .labelField = MapConfigItem::noLabels,
                             .visible = true,
                             .reservedB = item.reservedB});
}

Extent CMap_DXF::GetExtent() const
{
    const Extent stated{extent_.minY, extent_.minX, extent_.maxY, extent_.maxX};
    return stated.IsEmpty() ? Extent{} : stated;
}

void CMap_DXF::Draw(QPainter& painter)
{
    if (!GetMapItem().visible) {
        return;
    }
    for (const CMap_DXFLayer& bucket : buckets_) {
        if (!bucket.Draw(painter, View(), Cancellation())) {
            return;
        }
    }
}

const CMap_DXFLayer* CMap_DXF::GetDXFLayer(int index) const
{
    return index >= 0 && index < GetLayerCount() ? &buckets_[index] : nullptr;
}

int CMap_DXF::GetPlaneCount() const
{
    int count = 0;
    for (const CMap_DXFLayer& bucket : buckets_) {
        count += static_cast<int>(bucket.GetPlaneData().size());
    }
    return count;
}

const CMap_DXFPlaneData* CMap_DXF::GetPlaneData(int index) const
{
    for (const CMap_DXFLayer& bucket : buckets_) {
        const std::vector<CMap_DXFPlaneData>& planes = bucket.GetPlaneData();
        if (index < std::ssize(planes)) {
            return index >= 0 ? &planes[index] : nullptr;
        }
        index -= static_cast<int>(planes.size());
    }
    return nullptr;
}

} // namespace cartoview
