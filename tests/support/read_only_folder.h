#pragma once

#include <QString>

namespace support {

/// While it lives, the calling thread can make no file in the folder, even as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

private:
    QString path_;
};

} // namespace support
