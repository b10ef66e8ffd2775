#include "cartoview/layers/raster/image_tile.h"

#include "cartoview/layers/view_extent.h"

#include <algorithm>
#include <utility>

namespace cartoview {
namespace {

/// The pixels between two distances from the edge of a tile. Less than one is widened towards that edge.
std::pair<int, int> PixelsBetween(double from, double to, double pixelsPerMetre)
{
    const int first = CMapConvert::ToPixel(from * pixelsPerMetre);
    const int end = CMapConvert::ToPixel(to * pixelsPerMetre);
    return {first == end && first > 0 ? first - 1 : first, end};
}

} // namespace

std::optional<CMap_ImageItem::Stretch> CMap_ImageItem::CalcRect(const CMapConvert& view) const
{
    const Extent& tile = data_.box;
    const Extent visible = VisibleExtent(view);
    const Extent shown{std::max(tile.minNorth, visible.minNorth), std::max(tile.minEast, visible.minEast),
                       std::min(tile.maxNorth, visible.maxNorth), std::min(tile.maxEast, visible.maxEast)};
    if (shown.IsEmpty()) {
        return std::nullopt;
    }
    const auto [left, right] = PixelsBetween(shown.minEast - tile.minEast, shown.maxEast - tile.minEast,
                                             data_.size.width() / (tile.maxEast - tile.minEast));
    const auto [top, bottom] = PixelsBetween(tile.maxNorth - shown.maxNorth, tile.maxNorth - shown.minNorth,
                                             data_.size.height() / (tile.maxNorth - tile.minNorth));
    return Stretch{.destination = QRectF(QPointF(view.WorldToClient({shown.maxNorth, shown.minEast})),
                                         QPointF(view.WorldToClient({shown.minNorth, shown.maxEast}))),
                   .source = QRectF(QPointF(left, top), QPointF(right, bottom))};
}

void CMap_ImageItem::Decode(CGraphicUnpack& pack)
{
    if (!pack.IsOpen()) {
        picture_.LoadFile(data_.path);
    } else if (const auto bytes = pack.ReadTile(data_.id)) {
        picture_.LoadBuffer(*bytes);
    }
}

void CMap_ImageItem::Draw(QPainter& painter, const CMapConvert& view, CGraphicUnpack& pack)
{
    const std::optional<Stretch> stretch = CalcRect(view);
    if (!stretch) {
        return;
    }
    if (!picture_.IsLoaded()) {
        Decode(pack);
    }
    picture_.Draw(painter, stretch->destination, stretch->source);
}

} // namespace cartoview
