#pragma once

#include "terrabook/project/entities.h"

#include <QByteArray>

#include <limits>
#include <span>

namespace terrabook {

/// Ids and block numbers have 16 bits. Five points need fewer than three blocks, so ids run out first.
inline constexpr std::size_t maxProjectPoints = std::numeric_limits<std::int16_t>::max();

/// The bytes have a feature template's magic and fit into a project's library block.
[[nodiscard]] bool IsFeatureTemplate(QByteArrayView bytes);

/// The bytes of a new project file of 1 to `maxProjectPoints` points, whose names must fit their field.
[[nodiscard]] QByteArray ComposeProject(std::span<const CPointInfo> points, QByteArrayView featureTemplate,
                                        std::int32_t creationTime);

} // namespace terrabook
