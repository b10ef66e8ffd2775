#pragma once

#include "platform/desktop/language.h"

#include <QString>

namespace fieldcalc {

/// One of the texts that exist in both languages. Most of FieldCalc speaks Chinese only.
struct Bilingual {
    const char* chinese = "";
    const char* english = "";

    [[nodiscard]] QString In(platform::Language language) const
    {
        return QString::fromUtf8(language == platform::Language::English ? english : chinese);
    }
};

} // namespace fieldcalc
