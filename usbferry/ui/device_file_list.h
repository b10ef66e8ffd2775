#pragma once

#include "usbferry/usb_file_entry.h"

#include <QTreeWidget>

#include <vector>

namespace usbferry {

/// The device's files. Each row keeps its name's bytes as they were listed.
class DeviceFileList : public QTreeWidget {
public:
    DeviceFileList();

    void SetFiles(const std::vector<UsbFileEntry>& files);

    /// The first row of that name.
    void RemoveFile(const QByteArray& usbName);

    /// In the order of the list.
    [[nodiscard]] QByteArrayList SelectedNames() const;

private:
    [[nodiscard]] QByteArray NameAt(int row) const;
};

} // namespace usbferry
