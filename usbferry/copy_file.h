#pragma once

#include "platform/output_file.h"

#include <QSet>
#include <QString>

#include <optional>

namespace usbferry {

/// Where a device file goes in `folder`, which no name can leave. A name that is on the disk or among
/// the `reserved` paths gets "(1)", "(2)" and so on before its last dot.
[[nodiscard]] QString FreeTargetPath(const QString& folder, const QByteArray& usbName,
                                     const QSet<QString>& reserved);

/// The PC file of a running copy. It never replaces an existing file, and without a successful
/// `Commit` nothing is left of it.
class CopyFile {
public:
    explicit CopyFile(QString path);
    ~CopyFile();
    Q_DISABLE_COPY_MOVE(CopyFile)

    /// Forgets what was written so far.
    void Restart();

    void Write(QByteArrayView bytes);
    [[nodiscard]] bool Commit();

    [[nodiscard]] qint64 Size() const { return size_; }

    /// The first failure, with the path; empty while there is none.
    [[nodiscard]] QString ErrorText() const;

private:
    QString path_;
    QString creationError_;
    bool holdsName_ = false; ///< an empty file of ours stands at the path
    std::optional<platform::OutputFile> output_;
    qint64 size_ = 0;
};

} // namespace usbferry
