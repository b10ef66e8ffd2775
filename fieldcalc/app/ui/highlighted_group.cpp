#include "fieldcalc/app/ui/highlighted_group.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace fieldcalc {

HighlightedGroup::HighlightedGroup(const QString& name)
{
    setObjectName(name);
}

/// A palette would colour the controls inside the frame as well.
void HighlightedGroup::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.textColor = palette().color(QPalette::Active, QPalette::Highlight);
    option.palette.setColor(QPalette::WindowText, option.textColor);
    QStylePainter(this).drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace fieldcalc
