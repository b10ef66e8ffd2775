#include "cartoview/core/map_image.h"

#include <QPainter>

#include <span>

namespace cartoview {

QImage BlankMap(QSize size, ColorRef background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(background));
    return image;
}

QImage BlankMap(const GraphParameter& view)
{
    return BlankMap({view.client.right, view.client.bottom}, view.background);
}

QImage DrawChange(const QImage& picture, const GraphParameter& from, const GraphParameter& to)
{
    CMapConvert before;
    before.SetGraphPar(from);
    CMapConvert after;
    after.SetGraphPar(to);
    const auto pixelBefore = [&](int x, int y) {
        const Coordinate world = after.ClientToWorld({x, y});
        const QPointF exact = before.WorldToExactClient(world.x, world.y);
        return QPointF(std::round(exact.x()), std::round(exact.y()));
    };
    const QRectF source(pixelBefore(to.client.left, to.client.top),
                        pixelBefore(to.client.right, to.client.bottom));

    QImage changed = BlankMap(to);
    if (!changed.isNull() && source.intersects(picture.rect())) {
        QPainter(&changed).drawImage(to.client.ToQRect(), picture, source);
    }
    return changed;
}

void DrawTransparentBlt(QPainter& painter, QPoint position, QImage picture, ColorRef key)
{
    constexpr QRgb opaque = 0xFF000000;
    const QRgb keyPixel = ToQColor(key).rgb();
    const std::span pixels(reinterpret_cast<QRgb*>(picture.bits()), picture.sizeInBytes() / sizeof(QRgb));
    for (QRgb& pixel : pixels) {
        pixel = (pixel | opaque) == keyPixel ? 0 : pixel | opaque;
    }
    picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    painter.drawImage(position, picture);
}

} // namespace cartoview
