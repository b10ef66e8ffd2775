#include "fieldcalc/app/ui/program_icon.h"

/// The linker drops a static library's resources unless they are named, and outside any namespace.
static void LinkResources()
{
    Q_INIT_RESOURCE(program_icon);
}

namespace fieldcalc {

QIcon ProgramIcon()
{
    LinkResources();
    return QIcon(":/fieldcalc.png");
}

} // namespace fieldcalc
