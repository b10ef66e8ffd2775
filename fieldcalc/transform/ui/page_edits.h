#pragma once

#include "fieldcalc/engine/ui/edit_ex.h"

namespace fieldcalc {

/// The transform pages show what the user enters in dark blue, and what they compute in red.
inline constexpr QColor inputColour(0, 96, 142);
inline constexpr QColor resultColour(255, 0, 0);

[[nodiscard]] inline CEditEx* NewPageEdit(const QString& name, const QColor& colour, int fontHeight)
{
    auto* edit = new CEditEx;
    edit->setObjectName(name);
    edit->SetTextColor(colour);
    edit->SetFontFace(fontHeight, "MS Sans Serif");
    return edit;
}

} // namespace fieldcalc
