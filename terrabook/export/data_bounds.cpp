#include "terrabook/export/data_bounds.h"

#include <algorithm>

namespace terrabook {

DataBounds GetDataBounds(const CEntityData& data)
{
    DataBounds bounds;
    bool first = true;
    const auto widen = [&first](Span& span, double value) {
        span = first ? Span{value, value} : Span{std::min(span.min, value), std::max(span.max, value)};
    };
    const auto include = [&](const auto& positions) {
        for (const Position& position : positions) {
            widen(bounds.latitude, position.latitude);
            widen(bounds.longitude, position.longitude);
            widen(bounds.north, position.plane.x);
            widen(bounds.east, position.plane.y);
            bounds.allProjected = bounds.allProjected && position.HasPlane();
            first = false;
        }
    };
    include(data.points);
    for (const CLineInfo& line : data.lines) {
        include(line.vertices);
    }
    for (const CSurfaceInfo& surface : data.surfaces) {
        include(surface.vertices);
    }
    return bounds;
}

} // namespace terrabook
