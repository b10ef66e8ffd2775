#include "usbferry/ui/device_file_list.h"

#include "platform/cp936.h"
#include "platform/format.h"

#include <QDateTime>
#include <QHeaderView>
#include <QStyle>

namespace usbferry {
namespace {

constexpr int nameColumn = 0;
constexpr int usbNameRole = Qt::UserRole;

} // namespace

DeviceFileList::DeviceFileList()
{
    setHeaderLabels({"文件名", "文件长度", "时间"});
    header()->setDefaultAlignment(Qt::AlignCenter);
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setTextElideMode(Qt::ElideMiddle);
    setSelectionMode(ExtendedSelection);
}

void DeviceFileList::SetFiles(const std::vector<UsbFileEntry>& files)
{
    clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const UsbFileEntry& file : files) {
        const QString date = QDateTime::fromSecsSinceEpoch(file.time).toString(u"yyyy-MM-dd HH:mm");
        auto* item = new QTreeWidgetItem(
            this, {platform::DecodeCp936(file.name), platform::Format("{}(Bytes)", file.size), date});
        item->setIcon(nameColumn, icon);
        item->setData(nameColumn, usbNameRole, file.name);
        for (int column = nameColumn + 1; column < columnCount(); ++column) {
            item->setTextAlignment(column, Qt::AlignCenter);
        }
    }
}

void DeviceFileList::RemoveFile(const QByteArray& usbName)
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (NameAt(row) == usbName) {
            delete takeTopLevelItem(row);
            return;
        }
    }
}

QByteArrayList DeviceFileList::SelectedNames() const
{
    QByteArrayList names;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected()) {
            names.append(NameAt(row));
        }
    }
    return names;
}

QByteArray DeviceFileList::NameAt(int row) const
{
    return topLevelItem(row)->data(nameColumn, usbNameRole).toByteArray();
}

} // namespace usbferry
