#pragma once

#include "cartoview/color.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <gmock/gmock.h>

namespace cartoview {

/// A JPEG of one colour, but for a black square in its top-left corner.
inline QByteArray JpegTile(ColorRef color, QSize size, int corner = 0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(color));
    QPainter(&image).fillRect(0, 0, corner, corner, Qt::black);
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, "JPEG", 100));
    return buffer.data();
}

/// The colour, as nearly as a JPEG keeps it.
MATCHER_P(LooksLike, color, "")
{
    constexpr int tolerance = 4;
    return std::abs(qRed(arg) - qRed(color)) <= tolerance &&
           std::abs(qGreen(arg) - qGreen(color)) <= tolerance &&
           std::abs(qBlue(arg) - qBlue(color)) <= tolerance;
}

} // namespace cartoview
