#pragma once

#include <QIcon>

namespace fieldcalc {

[[nodiscard]] QIcon ProgramIcon();

} // namespace fieldcalc
