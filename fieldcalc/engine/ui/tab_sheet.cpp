#include "fieldcalc/engine/ui/tab_sheet.h"

#include <QScopedValueRollback>

namespace fieldcalc {

CTabSheet::CTabSheet(QWidget* parent) : QTabWidget(parent)
{
    // Qt also reports a change for the first page added, and when the page on top is destroyed.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (!changingPage_ && count() == pageCount_) {
            emit PageChosen(index);
        }
    });
}

bool CTabSheet::AddPage(const QString& title, QWidget* page)
{
    if (count() == maxPages) {
        return false;
    }
    addTab(page, title);
    pageCount_ = count();
    return true;
}

int CTabSheet::SetCurSel(int index)
{
    if (index < 0 || index >= count()) {
        return -1;
    }
    const int previous = currentIndex();
    const QScopedValueRollback changing(changingPage_, true);
    setCurrentIndex(index);
    return previous;
}

} // namespace fieldcalc
