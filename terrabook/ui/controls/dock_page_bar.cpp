#include "terrabook/ui/controls/dock_page_bar.h"

namespace terrabook {

CDockPageBar::CDockPageBar(const QString& name, QWidget* parent) : QDockWidget(parent)
{
    setObjectName(name);
    setAccessibleName(name);
}

void CDockPageBar::AddPage(QWidget* page, const QString& title, const QIcon& icon)
{
    setWidget(page);
    setWindowTitle(title);
    setWindowIcon(icon);
}

} // namespace terrabook
