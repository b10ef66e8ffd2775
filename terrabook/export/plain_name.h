#pragma once

#include <QString>

namespace terrabook {

/// A name made safe for a format of lines: its control characters become blanks.
[[nodiscard]] inline QString PlainName(QString name)
{
    for (QChar& character : name) {
        if (character.category() == QChar::Other_Control) {
            character = u' ';
        }
    }
    return name;
}

} // namespace terrabook
