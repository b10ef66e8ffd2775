#include "cartoview/layers/dxf/dxf_layer.h"

#include "cartoview/core/load_reasons.h"
#include "cartoview/layers/dxf/importer.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace cartoview {
namespace {

/// Bytes for the copies of blocks: ample for any real drawing of that many kilobytes.
qint64 CopyAllowance(int fileKilobytes)
{
    constexpr qint64 megabyte = 1 << 20;
    return std::min<qint64>(256 + fileKilobytes, 2048) * megabyte;
}

/// Binary drawings begin with this, followed by CR LF, SUB and NUL.
bool IsBinaryDrawing(const QString& path)
{
    constexpr QByteArrayView sentinel("AutoCAD Binary DXF");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(sentinel.size()) == sentinel;
}

/// An unset extent reads as zeros, and one never widened as 1e20 above -1e20.
Extent StatedExtent(const DxfExtent& stated)
{
    const Extent extent{stated.minY, stated.minX, stated.maxY, stated.maxX};
    return stated == DxfExtent{} || extent.IsEmpty() ? Extent{} : extent;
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
    const QFileInfo file(GetFileName());
    if (!file.isFile()) {
        return Fail(reasons::missingFile);
    }
    if (IsBinaryDrawing(GetFileName())) {
        return Fail(reasons::binaryDxf);
    }
    const MapConfigItem configured = GetMapItem();
    if (!Open()) {
        return Fail(file.isReadable() ? reasons::notDxf : reasons::unreadableFile);
    }
    if (!Import(progress)) {
        return Fail(reasons::brokenDxf);
    }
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
    modelSpace_.Add(importer.ModelSpaceExtent());
    if (importer.RanOutOfAllowance()) {
        Report({"图块展开后的数据量过大,部分图块未显示!\n" + GetFileName(), {}, platform::Icon::Warning});
    }
    return true;
}

void CMap_DXF::Release()
{
    extent_ = {};
    modelSpace_ = {};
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
    Extent extent = StatedExtent(extent_);
    extent.Add(modelSpace_);
    return extent;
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
