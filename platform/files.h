#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Files and their names. Field controllers do not care about case, so "SITE.PAR" may come with
/// "site.ini". Extensions are given without their dot.
namespace platform {

/// The whole file; empty when it cannot be read.
[[nodiscard]] std::optional<QByteArray> ReadFile(const QString& path);

/// In any case.
[[nodiscard]] bool HasExtension(const QString& path, QStringView extension);

/// The path up to the last dot of its file name. A dot in a folder's name does not count.
[[nodiscard]] QString WithoutExtension(const QString& path);

/// The path with the file name's last extension replaced, or with one added when it has none.
[[nodiscard]] QString WithExtension(const QString& path, QStringView extension);

/// The existing file or folder of that name, or else one beside it whose name differs only in case.
[[nodiscard]] std::optional<QString> FindIgnoringCase(const QString& path);

/// The existing file beside `path` that has its name and that extension, in any case.
[[nodiscard]] std::optional<QString> FindCompanion(const QString& path, QStringView extension);

/// Both paths lead to one existing file, through whatever links.
[[nodiscard]] bool IsSameFile(const QString& first, const QString& second);

/// The absolute folder of a file, ending in "/".
[[nodiscard]] QString FolderOf(const QString& path);

/// Makes a new name in the folder outlast a power cut, on the file systems that can.
void SyncFolder(const QString& folder);

} // namespace platform
