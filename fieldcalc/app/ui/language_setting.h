#pragma once

#include "platform/desktop/language.h"

namespace fieldcalc {

/// The language in the user's profile; Chinese until English has been chosen.
[[nodiscard]] platform::Language StoredLanguage();
void StoreLanguage(platform::Language language);

} // namespace fieldcalc
