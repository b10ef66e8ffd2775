#pragma once

#include <QStringList>

/// The files last named on the command line, newest first, kept in the user's profile.
namespace terrabook {

inline constexpr int mostRecentFiles = 4;

[[nodiscard]] QStringList RecentFiles();
void AddRecentFile(const QString& path);

} // namespace terrabook
