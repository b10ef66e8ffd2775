#pragma once

#include "terrabook/project/entities.h"
#include "terrabook/project/status_sink.h"

#include <QByteArrayView>

#include <optional>

namespace terrabook {

struct ProjectContent {
    std::int32_t creationTime = 0;
    CEntityData entities; ///< without plane positions yet
};

/// Reads what it can from the bytes of the project file at `path`, leaving out records and vertices
/// without a fix. Empty when they are no project at all.
[[nodiscard]] std::optional<ProjectContent> ParseProjectData(QByteArrayView bytes, const QString& path,
                                                             StatusSink& status);

} // namespace terrabook
