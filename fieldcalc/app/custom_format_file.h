#pragma once

#include <QStringList>

#include <optional>

/// A job's custom formats (*.fot). They are listed, but no conversion uses them.
namespace fieldcalc {

/// Beside the job file. With an empty job path it is "fot" in the current folder.
[[nodiscard]] QString CustomFormatPath(const QString& jobPath);

/// Each format's layout, spelled out. A missing file lists nothing and is created with one format.
/// Nothing when the file can be neither read nor created.
[[nodiscard]] std::optional<QStringList> LoadCustomLayouts(const QString& path);

} // namespace fieldcalc
