#pragma once

namespace platform {

enum class Language { Chinese, English };

/// The language of Qt's own texts: standard buttons, choosers and the context menus of edit fields.
void SetStandardTextLanguage(Language language);

/// The last one set; Chinese before any.
[[nodiscard]] Language StandardTextLanguage();

} // namespace platform
