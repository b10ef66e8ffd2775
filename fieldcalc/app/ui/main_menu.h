#pragma once

#include "fieldcalc/app/ui/command.h"
#include "platform/desktop/language.h"

#include <functional>

class QMenuBar;

namespace fieldcalc {

/// Replaces the bar's menus by those of a language. The English menus lack most tools.
void FillMainMenu(QMenuBar& bar, platform::Language language, const std::function<void(Command)>& run);

} // namespace fieldcalc
