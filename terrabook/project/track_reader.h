#pragma once

#include "terrabook/project/entities.h"

#include <QByteArrayView>

#include <optional>

namespace terrabook {

/// The track in the bytes of a track file, without plane positions yet and without the points that
/// have no fix or are cut off. Empty when the bytes are no track, or it announces no points.
[[nodiscard]] std::optional<CTrackInfo> ParseTrackData(QByteArrayView bytes);

} // namespace terrabook
