#pragma once

#include "terrabook/project/entities.h"

/// The extent of the points and of the vertices of lines and surfaces; all 0 when there are none.
/// Tracks do not count.
namespace terrabook {

struct Span {
    double min = 0;
    double max = 0;
};

struct DataBounds {
    Span latitude{}; ///< degrees
    Span longitude{};
    Span north{}; ///< metres
    Span east{};
    bool allProjected = true; ///< without that, north and east mean nothing
};

[[nodiscard]] DataBounds GetDataBounds(const CEntityData& data);

} // namespace terrabook
