#include "platform/escape.h"

namespace platform {
namespace {

bool IsForbiddenInXml(QChar character)
{
    const char16_t code = character.unicode();
    return (code < u' ' && code != u'\t' && code != u'\n' && code != u'\r') || code >= 0xFFFE;
}

} // namespace

QString EscapeMarkup(QStringView text)
{
    return text.toString().removeIf(IsForbiddenInXml).toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

} // namespace platform
