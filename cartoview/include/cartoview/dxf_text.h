#pragma once

#include "cartoview/export.h"

#include <QString>

/// The content of an MTEXT entity in a drawing of code page 936, and the plain text that it shows.
namespace cartoview {

struct DxfMTextContent {
    QString content;

    /// Whether a character beyond U+FFFF, which neither the code page nor `\U+XXXX` can carry,
    /// became U+FFFD.
    bool lostCharacter = false;
};

/// MTEXT content that shows the text as it stands: `\`, `{` and `}` escaped with a backslash, `^` as
/// `^ `, a `%%` split by an empty group, and a character that the code page lacks as `\U+XXXX`.
/// Line ends are left to the group writer.
[[nodiscard]] CARTOVIEW_EXPORT DxfMTextContent MTextContentOf(QStringView text);

/// The text that MTEXT content shows: its escapes, caret notation, `%%c`, `%%d`, `%%p` and `\U+XXXX`
/// decoded, `\P` as a line feed, and its groups and formatting codes dropped.
[[nodiscard]] CARTOVIEW_EXPORT QString PlainTextOf(QStringView content);

} // namespace cartoview
