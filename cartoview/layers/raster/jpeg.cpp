#include "cartoview/layers/raster/jpeg.h"

#include "platform/files.h"

#include <QPainter>

namespace cartoview {

void CJpeg::LoadFile(const QString& path)
{
    LoadBuffer(platform::ReadFile(path).value_or(QByteArray()));
}

void CJpeg::Draw(QPainter& painter, const QRectF& destination, const QRectF& source) const
{
    // QPainter takes an empty source for the whole image, and scales in fixed point, which a
    // destination far larger than the window would overflow.
    const QRectF shown = destination & painter.window();
    if (!IsLoaded() || source.isEmpty() || shown.isEmpty()) {
        return;
    }
    const double scaleX = source.width() / destination.width();
    const double scaleY = source.height() / destination.height();
    const QRectF part(source.left() + (shown.left() - destination.left()) * scaleX,
                      source.top() + (shown.top() - destination.top()) * scaleY, shown.width() * scaleX,
                      shown.height() * scaleY);
    painter.drawImage(shown, image_, part);
}

} // namespace cartoview
