#include "terrabook/ui/map/map_layers.h"

#include "cartoview/palette.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace terrabook {
namespace {

using cartoview::LayerKind;

LayerKind KindOf(const QString& path)
{
    constexpr std::pair<QStringView, LayerKind> kinds[] = {
        {u"dxf", LayerKind::Dxf}, {u"gcp", LayerKind::Image},    {u"dat", LayerKind::PointFile},
        {u"gcd", LayerKind::Gcd}, {u"gm", LayerKind::TileStore},
    };
    for (const auto& [extension, kind] : kinds) {
        if (platform::HasExtension(path, extension)) {
            return kind;
        }
    }
    return LayerKind::Shape;
}

} // namespace

cartoview::MapConfigItem NewLayer(const QString& name, const QString& path)
{
    const cartoview::CDefine_Map palette;
    const LayerKind kind = KindOf(path);
    const bool isShape = kind == LayerKind::Shape;
    const bool isPointFile = kind == LayerKind::PointFile;
    const bool isGcd = kind == LayerKind::Gcd;
    return {.name = name,
            .path = path,
            .kind = kind,
            .width = isPointFile ? 3 : 1,
            .fill = true,
            .lineColor = palette.GetRandColor(),
            .fillColor = palette.GetRandColor(),
            .labelColor = palette.GetRandColor(),
            .labelHeight = 13,
            .labelField = isPointFile ? 1 : 0,
            .visible = true,
            .reservedA = isShape || isPointFile,
            .selectable = isShape || isPointFile || isGcd,
            .blendFill = isShape || isGcd};
}

cartoview::CMapConfig BackgroundLayers()
{
    cartoview::CMapConfig layers;
    cartoview::MapConfigItem layer = NewLayer("默认", {});
    for (const char* file : {"Map/中国地州界.shp", "Map/主要公路.shp", "Map/主要铁路.shp"}) {
        if (const auto path = platform::FindIgnoringCase(platform::CurrentFolders().program + file)) {
            layer.path = *path;
            layers.push_back(layer);
        }
    }
    return layers;
}

} // namespace terrabook
