#pragma once

#include <QString>

namespace platform {

/// Text made safe as the content or a quoted attribute of an XML or HTML element. The control
/// characters that XML forbids are left out.
[[nodiscard]] QString EscapeMarkup(QStringView text);

} // namespace platform
