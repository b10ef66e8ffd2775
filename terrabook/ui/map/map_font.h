#pragma once

#include <QFont>
#include <QStringList>

namespace terrabook {

/// Sized in pixels, as at 96 dots per inch, so that the map looks the same on every device.
[[nodiscard]] inline QFont MapFont(const QString& family, int points)
{
    QFont font;
    font.setFamilies({family, font.family()});
    font.setPixelSize(qRound(points * 96.0 / 72));
    return font;
}

} // namespace terrabook
