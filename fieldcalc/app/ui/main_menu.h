#pragma once

#include "fieldcalc/app/ui/command_table.h"
#include "platform/desktop/language.h"

#include <functional>

class QMenuBar;

namespace fieldcalc {

/// Replaces the bar's menus by those of a language, with an item for each command that the table has.
/// The English menus lack most tools.
void FillMainMenu(QMenuBar& bar, platform::Language language, const CommandTable& table,
                  const std::function<void(Command)>& run);

} // namespace fieldcalc
