#pragma once

#include "terrabook/project/entities.h"
#include "terrabook/settings/config_settings.h"

#include <vector>

/// The pages of the property bar, as finished texts.
namespace terrabook {

struct PropertyRow {
    QString label;
    QString value{};
};

struct PropertyGroup {
    QString title;
    QString information{};
    std::vector<PropertyRow> rows;
};

using PropertyRecord = std::vector<PropertyGroup>;

[[nodiscard]] PropertyRecord ProjectProperties(const QString& name, std::int32_t creationTime,
                                               const CEntityData& data);

/// The project's rows without values.
[[nodiscard]] PropertyRecord BlankProperties();

/// Of a line or surface, the position shown is that of the vertex.
[[nodiscard]] PropertyRecord PropertiesOf(const CPointInfo& point, const ConfigSettings& units);
[[nodiscard]] PropertyRecord PropertiesOf(const CLineInfo& line, std::size_t vertex,
                                          const ConfigSettings& units);
[[nodiscard]] PropertyRecord PropertiesOf(const CSurfaceInfo& surface, std::size_t vertex,
                                          const ConfigSettings& units);

} // namespace terrabook
