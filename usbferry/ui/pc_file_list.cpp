#include "usbferry/ui/pc_file_list.h"

#include "platform/desktop/guarded_application.h"
#include "platform/environment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyle>

namespace usbferry {
namespace {

constexpr int nameColumn = 0;
constexpr int typeColumn = 2;

class FolderModel : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;

    /// The style's icons, which need no icon theme.
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DecorationRole && index.column() == nameColumn) {
            return QApplication::style()->standardIcon(isDir(index) ? QStyle::SP_DirIcon
                                                                    : QStyle::SP_FileIcon);
        }
        return QFileSystemModel::data(index, role);
    }

    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole) {
            return QStringList{"文件名", "大小", "类型", "日期"}.value(section);
        }
        return QFileSystemModel::headerData(section, orientation, role);
    }
};

} // namespace

PcFileList::PcFileList() : folder_(QDir::cleanPath(platform::CurrentFolders().home))
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSortIndicator(nameColumn, Qt::AscendingOrder);
    connect(this, &QTreeView::doubleClicked, this, platform::Guarded([this](const QModelIndex& index) {
                if (files_->isDir(index)) {
                    ShowFolder(files_->filePath(index));
                }
            }));
    Refresh();
}

void PcFileList::ShowParent()
{
    ShowFolder(QFileInfo(folder_).absolutePath());
}

// A QFileSystemModel cannot be told to read again, and misses files that change in size.
void PcFileList::Refresh()
{
    QFileSystemModel* stale = files_;
    files_ = new FolderModel(this);
    setModel(files_);
    delete stale;

    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(typeColumn, QHeaderView::Interactive);
    setSortingEnabled(true);
    ShowFolder(folder_);
}

void PcFileList::ShowFolder(const QString& folder)
{
    folder_ = folder;
    while (!QFileInfo(folder_).isDir() && folder_ != QDir::rootPath()) {
        folder_ = QFileInfo(folder_).absolutePath();
    }
    setRootIndex(files_->setRootPath(folder_));
}

} // namespace usbferry
