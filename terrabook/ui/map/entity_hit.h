#pragma once

#include "cartoview/map_convert.h"
#include "terrabook/project/property_record.h"

#include <optional>

namespace terrabook {

/// A point, or a vertex of a line or surface. The indexes hold until the entities change.
struct EntityHit {
    EntityKind kind = EntityKind::Point;
    std::size_t entity = 0;
    std::size_t vertex = 0;
    Position position;
};

/// The first point, else vertex of a line, else of a surface, that is drawn less than 5 pixels away.
[[nodiscard]] std::optional<EntityHit> HitTest(QPoint click, const CEntityData& data,
                                               const cartoview::CMapConvert& view,
                                               const ConfigSettings& settings);

[[nodiscard]] PropertyRecord PropertiesOf(const EntityHit& hit, const CEntityData& data,
                                          const ConfigSettings& units);

} // namespace terrabook
