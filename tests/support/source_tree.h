#pragma once

#include <QString>

namespace support {

/// A file of the repository, such as "examples/site.tgs". Copy it before anything may change it.
[[nodiscard]] QString SourcePath(const QString& relativePath);

} // namespace support
