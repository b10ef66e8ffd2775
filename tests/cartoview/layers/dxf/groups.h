#pragma once

#include "platform/cp936.h"

#include <QStringList>

namespace cartoview {

/// The bytes of a file whose groups are given as "0 POINT;10 1.5;20 2".
inline QByteArray DxfBytes(const QString& groups)
{
    QString lines;
    for (const QString& group : groups.split(u';', Qt::SkipEmptyParts)) {
        lines += group.section(u' ', 0, 0) + "\r\n" + group.section(u' ', 1) + "\r\n";
    }
    return platform::EncodeCp936(lines);
}

} // namespace cartoview
