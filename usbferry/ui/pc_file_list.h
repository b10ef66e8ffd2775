#pragma once

#include <QTreeView>

class QFileSystemModel;

namespace usbferry {

/// One folder of the PC, at first the home folder. A double click enters a folder.
class PcFileList : public QTreeView {
public:
    PcFileList();

    [[nodiscard]] const QString& Folder() const { return folder_; }
    void ShowParent();
    void Refresh();

private:
    void ShowFolder(const QString& folder);

    QString folder_;
    QFileSystemModel* files_ = nullptr;
};

} // namespace usbferry
