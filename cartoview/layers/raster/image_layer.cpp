#include "cartoview/layers/raster/image_layer.h"

#include "cartoview/core/load_reasons.h"
#include "cartoview/layers/raster/tile_folders.h"
#include "platform/files.h"

#include <QFileInfo>

namespace cartoview {

bool CMap_Image::Load(const LoadProgress& /*progress*/)
{
    const QString& path = GetMapItem().path;
    return SetImage(path) || Fail(QFileInfo(path).isFile() ? reasons::unknownFormat : reasons::missingFile);
}

bool CMap_Image::SetImage(const QString& path)
{
    Clear();
    if (!georeference_.ReadGcpFile(path)) {
        return false;
    }
    if (!pack_.Open(platform::WithoutExtension(path))) {
        folder_ = platform::FolderOf(path);
    }
    return true;
}

void CMap_Image::Clear()
{
    georeference_.Reset();
    pack_.Close();
    folder_.clear();
    items_.clear();
}

std::vector<Image_PictureData> CMap_Image::ListTiles(const TileRange& range) const
{
    std::vector<Image_PictureData> tiles;
    if (pack_.IsOpen()) {
        for (const TileId& id : pack_.ListTiles(range)) {
            tiles.push_back(georeference_.Locate(id));
        }
    } else {
        for (const auto& [id, path] : ListTileFiles(folder_, range)) {
            tiles.push_back(georeference_.Locate(id, path));
        }
    }
    return tiles;
}

void CMap_Image::Draw(QPainter& painter)
{
    const std::optional<TileRange> range = georeference_.FindTiles(View());
    const std::vector<Image_PictureData> tiles = range ? ListTiles(*range) : std::vector<Image_PictureData>();
    if (tiles.empty()) {
        return;
    }
    std::erase_if(items_, [&](const auto& item) { return !range->Contains(item.first); });
    for (const Image_PictureData& tile : tiles) {
        if (Cancellation().IsCancelled()) {
            return;
        }
        CMap_ImageItem& item = items_.try_emplace(tile.id, tile).first->second;
        item.Draw(painter, View(), pack_);
    }
}

} // namespace cartoview
