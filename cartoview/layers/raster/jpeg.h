#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace cartoview {

/// A decoded tile. What cannot be read or decoded leaves it unloaded, and it then draws nothing.
class CJpeg {
public:
    void LoadFile(const QString& path);
    void LoadBuffer(QByteArrayView bytes) { image_ = QImage::fromData(bytes); }
    [[nodiscard]] bool IsLoaded() const { return !image_.isNull(); }

    /// Stretches part of the picture, without smoothing, over a destination of any size.
    void Draw(QPainter& painter, const QRectF& destination, const QRectF& source) const;

private:
    QImage image_;
};

} // namespace cartoview
