#include "terrabook/ui/bars/bar_property.h"

#include <QHeaderView>

namespace terrabook {

CBarProperty::CBarProperty()
{
    constexpr int rowIndent = 12;
    setObjectName("properties");
    setColumnCount(2);
    setHeaderHidden(true);
    setIndentation(rowIndent);
    setAlternatingRowColors(true);
    setStyleSheet("QTreeView::item { padding: 3px 2px; }");
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ShowProperties(BlankProperties());
}

void CBarProperty::ShowProperties(const PropertyRecord& record)
{
    QFont bold = font();
    bold.setBold(true);
    clear();
    for (const PropertyGroup& group : record) {
        auto* heading = new QTreeWidgetItem(this, {group.title});
        heading->setFirstColumnSpanned(true);
        heading->setFont(0, bold);
        heading->setToolTip(0, group.information);
        for (const PropertyRow& row : group.rows) {
            heading->addChild(new QTreeWidgetItem({row.label, row.value}));
        }
    }
    expandAll();
}

} // namespace terrabook
